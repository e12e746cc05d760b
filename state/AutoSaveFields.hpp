#pragma once
// The saved fields of the game state, declared once: name, type and new-game default (array
// fields: their new-game length, all 0). AutoSave, Dataset, the save file and the tests are built
// from this list; the order is the declaration order, which is also the key order of the file.
// Counts: 169 int, 92 float, 74 int arrays, 17 bool, 10 double, 7 string.

// clang-format off
#define VELMIRE_AUTOSAVE_FIELDS(INT, FLOAT, DOUBLE, BOOL, STRING, ARRAY) \
    /* Currencies */ \
    DOUBLE(gold, 0.0) \
    FLOAT(dia, 0.0f) \
    FLOAT(redStone, 0.0f) \
    FLOAT(BizarreRock, 1.0f) \
    FLOAT(AncientSculpture, 0.0f) \
    FLOAT(Cube, 0.0f) \
    FLOAT(Key, 0.0f) \
    FLOAT(Mileage, 0.0f) \
    FLOAT(Event_4_GOCoin, 0.0f) \
    FLOAT(Star, 0.0f) \
    FLOAT(Star_O, 0.0f) \
    FLOAT(Star_G, 0.0f) \
    FLOAT(Star_B, 0.0f) \
    FLOAT(Star_P, 0.0f) \
    FLOAT(Wing_Haven, 0.0f) \
    FLOAT(Wing_Forest, 0.0f) \
    FLOAT(Wing_Fire, 0.0f) \
    FLOAT(Wing_Dark, 0.0f) \
    FLOAT(Wing_Light, 0.0f) \
    /* Account and sign-in */ \
    STRING(Google_id) \
    STRING(NickName) \
    STRING(inside_id) \
    INT(ResetCheck, 0) \
    INT(FirstConnect, 0) \
    /* Settings, consent and automatic play */ \
    INT(Gain, 0) \
    BOOL(FCM, true) \
    FLOAT(BackGroundSound, 0.5f) \
    FLOAT(EffectSound, 0.25f) \
    INT(ScreenQuality, 2) \
    FLOAT(ScreenSize, 0.0f) \
    INT(EffectOnOff, 1) \
    INT(AttackEffectOnOff, 1) \
    BOOL(AutoBoss, false) \
    BOOL(AutoSkill, false) \
    BOOL(AutoSkillLock, true) \
    /* Server switches */ \
    INT(HotTime_Gold, 1) \
    INT(Emergency, 0) \
    FLOAT(EventPercent, 0.0f) \
    BOOL(EventActive, false) \
    BOOL(EventIconActive, false) \
    INT(Chat_Ben, 0) \
    /* Attendance */ \
    INT(AttendanceCheck, 0) \
    INT(AttendanceIndex, 0) \
    INT(CSCheckReset, 0) \
    /* Missions */ \
    FLOAT(Quest1CSCheck, 0.0f) \
    FLOAT(Quest1Gotcha, 0.0f) \
    FLOAT(Quest1AD, 0.0f) \
    FLOAT(Quest1Content, 0.0f) \
    FLOAT(Quest1PlayTime, 0.0f) \
    FLOAT(Quest1Skill, 0.0f) \
    ARRAY(Quest1Check, 6) \
    INT(Quest1CheckAll, 0) \
    FLOAT(QuestDayCheck, 0.0f) \
    FLOAT(QuestAttendanceCheck, 0.0f) \
    FLOAT(QuestRattack, 0.0f) \
    FLOAT(QuestRcriticalAttack, 0.0f) \
    FLOAT(QuestRcriticalPercent, 0.0f) \
    FLOAT(QuestRholyAttack, 0.0f) \
    FLOAT(QuestRholyPercent, 0.0f) \
    FLOAT(QuestRstage, 0.0f) \
    FLOAT(QuestRad, 0.0f) \
    FLOAT(QuestRgotcha, 0.0f) \
    FLOAT(QuestRcontent, 0.0f) \
    FLOAT(QuestRmonster, 0.0f) \
    FLOAT(QuestRmonsterKey, 0.0f) \
    FLOAT(QuestRskill, 0.0f) \
    FLOAT(QuestRslot, 0.0f) \
    FLOAT(QuestRtreasureMarge, 0.0f) \
    FLOAT(QuestRcollection, 0.0f) \
    INT(QuestRmonsterKeyCount, 0) \
    FLOAT(Quest1All, 0.0f) \
    /* Newbie quest chain */ \
    INT(TutorialNum, 0) \
    INT(TutorialCheck, 0) \
    ARRAY(TutorialEachNum, 40) \
    /* Coupon counters */ \
    INT(Coupon1Count, 0) \
    INT(Coupon20Count, 0) \
    INT(Coupon21Count, 0) \
    INT(Coupon22Count, 0) \
    INT(Coupon23Count, 0) \
    INT(Coupon24Count, 0) \
    INT(Coupon25Count, 0) \
    INT(Coupon26Count, 0) \
    INT(Coupon27Count, 0) \
    INT(Coupon28Count, 0) \
    INT(Coupon29Count, 0) \
    INT(Coupon30Count, 0) \
    /* Stage progress and battle mode */ \
    INT(stage, 0) \
    INT(FirstStage, 0) \
    INT(BossMonsterButtonNum, 0) \
    INT(MonsterCheck, 0) \
    BOOL(ContentBossCheck, false) \
    INT(MonsterRandom, 0) \
    INT(BackGroundCheck, 0) \
    INT(PassMonsterCount, 0) \
    INT(CostumeBossCheck, 0) \
    /* Damage totals */ \
    DOUBLE(TotalNormalDamage, 0.0) \
    DOUBLE(TotalCriticalDamage, 0.0) \
    DOUBLE(TotalHolyDamage, 0.0) \
    DOUBLE(TotalDamage, 1.0) \
    DOUBLE(Skill1TotalDamage, 1.0) \
    DOUBLE(Skill2TotalDamage, 1.0) \
    DOUBLE(Skill3TotalDamage, 1.0) \
    DOUBLE(Skill4TotalDamage, 1.0) \
    INT(SkillTotalKind, 0) \
    /* Fever */ \
    FLOAT(FeverOnOff, 0.0f) \
    FLOAT(FeverGauge, 10.0f) \
    FLOAT(FeverState, 0.0f) \
    FLOAT(FeverSec, 4.5f) \
    INT(TreasureGold, 0) \
    /* Skill upgrades */ \
    INT(Skill1Level, 0) \
    INT(Skill2Level, 0) \
    INT(Skill3Level, 0) \
    INT(Skill4Level, 0) \
    INT(Skill5Level, 0) \
    INT(Skill6Level, 0) \
    INT(Skill7Level, 0) \
    INT(Skill8Level, 0) \
    /* Equipment */ \
    ARRAY(sword, 25) \
    ARRAY(FirstSword1, 25) \
    ARRAY(swordLevel, 25) \
    ARRAY(ring, 25) \
    ARRAY(FirstRing, 25) \
    ARRAY(ringLevel, 25) \
    ARRAY(pendant, 25) \
    ARRAY(FirstPendant, 25) \
    ARRAY(pendantLevel, 25) \
    ARRAY(Pet, 25) \
    ARRAY(FirstPet, 25) \
    ARRAY(PetLevel, 25) \
    INT(SwordNum, 1) \
    INT(RingNum, 0) \
    INT(PendentNum, 0) \
    INT(petnum, 0) \
    INT(petOn, 0) \
    FLOAT(AttackSpeed, 0.0f) \
    FLOAT(RunSpeed, 0.0f) \
    FLOAT(AncientPlus, 0.0f) \
    /* Stat reinforcement */ \
    INT(ReinForce_DamageLevel, 0) \
    INT(ReinForce_CriticalDamageLevel, 0) \
    INT(ReinForce_CriticalPercentLevel, 0) \
    INT(ReinForce_HolyDamageLevel, 0) \
    INT(ReinForce_HolyPercentLevel, 0) \
    INT(ReinForce_NewDamageLevel, 0) \
    INT(ReinForce_NewCriticalDamageLevel, 0) \
    INT(ReinForce_NewHolyDamageLevel, 0) \
    /* Costumes and their ability slots */ \
    INT(Costume, 0) \
    ARRAY(GetCostume, 10) \
    ARRAY(CostumeRandom, 5) \
    ARRAY(CostumeRandom2, 5) \
    ARRAY(CostumeRandom3, 5) \
    ARRAY(CostumeRandom4, 5) \
    ARRAY(CostumeRandom5, 5) \
    ARRAY(CostumeRandom6, 5) \
    ARRAY(CostumeRandom7, 5) \
    ARRAY(CostumeRandom8, 5) \
    FLOAT(CostumeDamage, 0.0f) \
    FLOAT(CostumeGold, 0.0f) \
    FLOAT(CostumeDungeonHp, 0.0f) \
    FLOAT(CostumeSkillDamage, 0.0f) \
    BOOL(AbilityLcok1, false) \
    BOOL(AbilityLcok2, false) \
    BOOL(AbilityLcok3, false) \
    BOOL(AbilityLcok4, false) \
    BOOL(AbilityLcok5, false) \
    FLOAT(RetentionEffectAbilityIndex1, 0.0f) \
    FLOAT(RetentionEffectAbilityIndex2, 0.0f) \
    FLOAT(RetentionEffectAbilityIndex3, 0.0f) \
    FLOAT(RetentionEffectAbilityIndex4, 0.0f) \
    FLOAT(RetentionEffectAbilityIndex5, 0.0f) \
    FLOAT(RetentionEffectAbilityIndex6, 0.0f) \
    FLOAT(RetentionEffectAbilityIndex7, 0.0f) \
    INT(RetentionEffectAbilityNum1, 0) \
    INT(RetentionEffectAbilityNum2, 0) \
    INT(RetentionEffectAbilityNum3, 0) \
    INT(RetentionEffectAbilityNum4, 0) \
    INT(RetentionEffectAbilityNum5, 0) \
    INT(RetentionEffectAbilityNum6, 0) \
    INT(RetentionEffectAbilityNum7, 0) \
    /* Relics */ \
    ARRAY(Treasure, 20) \
    ARRAY(TreasureLevel, 13) \
    /* Ancient power */ \
    ARRAY(AncienPowerLevel, 25) \
    FLOAT(HeavenlyPower, 0.0f) \
    /* Neutron star */ \
    INT(NeutronLevel1, 0) \
    INT(NeutronLevel2, 0) \
    INT(NeutronLevel3, 0) \
    INT(NeutronLevel4, 0) \
    INT(NeutronLevel5, 0) \
    INT(NeutronLevel6, 0) \
    INT(NeutronLevel7, 0) \
    FLOAT(NeutronAbility1, 0.0f) \
    FLOAT(NeutronAbility2, 0.0f) \
    FLOAT(NeutronAbility3, 0.0f) \
    FLOAT(NeutronAbility4, 0.0f) \
    FLOAT(NeutronAbility5, 0.0f) \
    FLOAT(NeutronAbility6, 0.0f) \
    FLOAT(NeutronAbility7, 0.0f) \
    /* Weapon codex */ \
    ARRAY(CollectionItem, 300) \
    ARRAY(CollectionCount, 100) \
    FLOAT(CollectionDamage, 0.0f) \
    FLOAT(CollectionCriticalDamage, 0.0f) \
    FLOAT(CollectionHolyDamage, 0.0f) \
    /* Wings */ \
    ARRAY(Wing, 10) \
    INT(WingNum, 99) \
    INT(wingOn, 0) \
    INT(WingLevel_Haven, 0) \
    INT(WingLevel_Forest, 0) \
    INT(WingLevel_Fire, 0) \
    INT(WingLevel_Dark, 0) \
    INT(WingLevel_Light, 0) \
    INT(WingLevel_Haven_Sub1, 0) \
    INT(WingLevel_Forest_Sub1, 0) \
    INT(WingLevel_Fire_Sub1, 0) \
    INT(WingLevel_Dark_Sub1, 0) \
    INT(WingLevel_Light_Sub1, 0) \
    INT(WingLevel_Haven_Sub2, 0) \
    INT(WingLevel_Forest_Sub2, 0) \
    INT(WingLevel_Fire_Sub2, 0) \
    INT(WingLevel_Dark_Sub2, 0) \
    INT(WingLevel_Light_Sub2, 0) \
    INT(Wing_Haven_OnOff, 0) \
    INT(Wing_Forest_OnOff, 0) \
    INT(Wing_Fire_OnOff, 0) \
    INT(Wing_Dark_OnOff, 0) \
    INT(Wing_Light_OnOff, 0) \
    /* Magic circles */ \
    INT(fadedHaloLevel, 0) \
    INT(dawnHaloLevel, 0) \
    INT(frostHaloLevel, 0) \
    INT(softeningHaloLevel, 0) \
    INT(GetfadedHalo, 0) \
    INT(GetdawnHalo, 0) \
    INT(GetfrostHalo, 0) \
    INT(GetsofteningHalo, 0) \
    FLOAT(fadedHaloAbility, 0.0f) \
    FLOAT(dawnHaloAbility, 0.0f) \
    FLOAT(frostHaloAbility, 0.0f) \
    FLOAT(softeningHaloAbility, 0.0f) \
    INT(HaloNum, 4) \
    INT(HaloOn, 0) \
    INT(HaloBuster, 0) \
    INT(HaloSaver, 0) \
    /* Rune pages */ \
    ARRAY(RuneLevel1, 5) \
    ARRAY(RuneLevel2, 5) \
    ARRAY(RuneLevel3, 5) \
    ARRAY(RuneLevel4, 5) \
    ARRAY(RuneLevel5, 5) \
    ARRAY(Rune1, 5) \
    ARRAY(Rune2, 5) \
    ARRAY(Rune3, 5) \
    ARRAY(Rune4, 5) \
    ARRAY(Rune5, 5) \
    /* Side dungeons */ \
    INT(ContentCheck, 0) \
    INT(FastContent, 0) \
    INT(ContentTreasureMonster, 0) \
    INT(ContentTowerMonster, 0) \
    INT(ContentRideMonster, 0) \
    ARRAY(TreasureContentHigh, 10) \
    INT(TowerContentFloor, 0) \
    DOUBLE(RideDamage, 0.0) \
    FLOAT(AncientMonsterCount, 0.0f) \
    FLOAT(WingMonsterCount1, 0.0f) \
    FLOAT(WingMonsterCount2, 0.0f) \
    FLOAT(WingMonsterCount3, 0.0f) \
    FLOAT(WingMonsterCount4, 0.0f) \
    FLOAT(WingMonsterCount5, 0.0f) \
    FLOAT(WingMonsterPlus, 0.0f) \
    INT(WingMonsterDrainage, 2) \
    /* Equipment gacha */ \
    INT(GotchaSwordLevel, 0) \
    INT(GotchaRingLevel, 0) \
    INT(GotchaPendentLevel, 0) \
    INT(GotchaPetLevel, 0) \
    FLOAT(GotchaSwordCount, 0.0f) \
    FLOAT(GotchaRingCount, 0.0f) \
    FLOAT(GotchaPendentCount, 0.0f) \
    FLOAT(GotchaPetCount, 0.0f) \
    INT(GotchaSwordLevelChangeCheck, 0) \
    INT(GotchaRingLevelChangeCheck, 0) \
    INT(GotchaPendentLevelChangeCheck, 0) \
    INT(GotchaPetLevelChangeCheck, 0) \
    /* Passes */ \
    ARRAY(NormalPassEnd2, 51) \
    ARRAY(PremierPassEnd2, 26) \
    ARRAY(PremierNormalPassEnd, 51) \
    ARRAY(PremierPremierPassEnd, 26) \
    ARRAY(Stage3NormalPassEnd, 51) \
    ARRAY(Stage3PremierPassEnd, 26) \
    ARRAY(Stage4NormalPassEnd, 51) \
    ARRAY(Stage4PremierPassEnd, 26) \
    ARRAY(Stage5NormalPassEnd, 51) \
    ARRAY(Stage5PremierPassEnd, 26) \
    ARRAY(Stage6NormalPassEnd, 51) \
    ARRAY(Stage6PremierPassEnd, 26) \
    ARRAY(Stage7NormalPassEnd, 51) \
    ARRAY(Stage7PremierPassEnd, 26) \
    ARRAY(Stage8NormalPassEnd, 51) \
    ARRAY(Stage8PremierPassEnd, 26) \
    ARRAY(Stage9NormalPassEnd, 51) \
    ARRAY(Stage9PremierPassEnd, 26) \
    ARRAY(Stage10NormalPassEnd, 51) \
    ARRAY(Stage10PremierPassEnd, 26) \
    ARRAY(Stage11NormalPassEnd, 51) \
    ARRAY(Stage11PremierPassEnd, 26) \
    ARRAY(Stage12NormalPassEnd, 51) \
    ARRAY(Stage12PremierPassEnd, 26) \
    ARRAY(Stage13NormalPassEnd, 51) \
    ARRAY(Stage13PremierPassEnd, 26) \
    ARRAY(Stage14NormalPassEnd, 51) \
    ARRAY(Stage14PremierPassEnd, 26) \
    ARRAY(Stage15NormalPassEnd, 51) \
    ARRAY(Stage15PremierPassEnd, 26) \
    ARRAY(MonsterNormalPassEnd, 26) \
    ARRAY(MonsterADPassEnd, 26) \
    INT(NormalPassNum, 0) \
    INT(PremierPassNum, 0) \
    INT(Stage2NormalPassNum, 0) \
    INT(Stage2PremierPassNum, 0) \
    INT(Stage3NormalPassNum, 0) \
    INT(Stage3PremierPassNum, 0) \
    INT(Stage4NormalPassNum, 0) \
    INT(Stage4PremierPassNum, 0) \
    INT(Stage5NormalPassNum, 0) \
    INT(Stage5PremierPassNum, 0) \
    INT(Stage6NormalPassNum, 0) \
    INT(Stage6PremierPassNum, 0) \
    INT(Stage7NormalPassNum, 0) \
    INT(Stage7PremierPassNum, 0) \
    INT(Stage8NormalPassNum, 0) \
    INT(Stage8PremierPassNum, 0) \
    INT(Stage9NormalPassNum, 0) \
    INT(Stage9PremierPassNum, 0) \
    INT(Stage10NormalPassNum, 0) \
    INT(Stage10PremierPassNum, 0) \
    INT(MonsterNormalPassNum, 0) \
    INT(MonsterADPassNum, 0) \
    FLOAT(PassDayCheck, 0.0f) \
    /* Adverts and buffs */ \
    INT(ADNum, 0) \
    BOOL(DamageBool, true) \
    BOOL(GoldBool, true) \
    BOOL(SpeedBool, true) \
    INT(ADDamage, 0) \
    INT(ADGold, 0) \
    INT(ADSpeed, 0) \
    INT(Damagetime, 1800) \
    INT(Goldtime, 1800) \
    INT(Speedtime, 1800) \
    INT(ADFreeGold, 1800) \
    BOOL(ADFreeGoldBool, true) \
    INT(ADSlotCount, 0) \
    INT(ADSlotMachine, 0) \
    ARRAY(FreeBuff, 3) \
    BOOL(ADAllCheck, false) \
    INT(Mileage_AD, 0) \
    INT(TutorialFreeDia, 0) \
    /* Shop limits */ \
    INT(shop_key1, 0) \
    INT(shop_key10, 0) \
    INT(shop_key100, 0) \
    INT(shop_key300, 0) \
    INT(shop_key500, 0) \
    INT(shop_key1000, 0) \
    INT(shop_key300x2, 0) \
    INT(shop_key500x2, 0) \
    INT(Mileage_Key, 0) \
    /* Seasonal event and slot machine */ \
    FLOAT(FirstEvent5, 0.0f) \
    ARRAY(EventItemCheck3, 20) \
    INT(SlotPoint, 0) \
    /* Rest reward */ \
    INT(RestTime, 0) \
    INT(FirstRestcompensation, 0) \
    /* Leaderboards and mail */ \
    STRING(rank) \
    STRING(newbierank) \
    STRING(RideRank) \
    STRING(use_gift_code)
// clang-format on
