// The committed skeleton data sets carry every name the field and the heroine look up.
#include "engine/anim/SkeletonLibrary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using engine::SkeletonLibrary;

namespace {

// Finds a set's full name from its number by the start of the file name: 12 gives "monster12_",
// which matches monster12_Golem. The number is padded to two digits and closed by the underscore,
// so 1 cannot match 10. Returns an empty string if nothing fits. If two files share a prefix, the
// winner depends on the directory's order, which is unspecified.
std::string MonsterSetName(int index) {
    const std::string prefix = [&] {
        char text[16];
        std::snprintf(text, sizeof text, "monster%02d_", index);
        return std::string(text);
    }();
    // The path is fixed at build time, so the working directory does not matter. A missing folder
    // makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELMIRE_SOURCE_DIR) / "assets/skeletons")) {
        const std::string stem = entry.path().stem().string();
        if (stem.starts_with(prefix)) return stem;
    }
    return {};
}

}  // namespace

TEST(SkeletonLibrary, EveryMonsterSetHasItsSkinsAndAnimations) {
    std::vector<std::string> names{"tower_Lizard"};  // the tower's extra set, placed by its word
    // Both ends count, so this adds 31 names to the tower's one. The assertion stops at the first
    // gap, since an empty name is no use to the lookup below.
    for (int index = 0; index <= 30; ++index) {
        names.push_back(MonsterSetName(index));
        ASSERT_FALSE(names.back().empty()) << "no data set for monster " << index;
    }
    for (const std::string& name : names) {
        auto data = SkeletonLibrary::Find(name);
        // Stops here because the data is read next, whereas a missing skin only marks the test as
        // failed, so one run lists all the skins a set lacks.
        ASSERT_TRUE(data) << name;

        for (const char* skin : {"default", "V1", "V2", "V3", "V4", "V5", "V6", "VER1", "VER2", "VER3", "VER4"})
            EXPECT_TRUE(data->FindSkin(skin)) << name << " lacks skin " << skin;
        for (const char* animation : {"Idle", "Walk", "Attack", "Dead"}) {
            const auto* found = data->FindAnimation(animation);
            ASSERT_TRUE(found) << name << " lacks " << animation;
            EXPECT_GT(found->Duration, 0.0f) << name << " " << animation;
        }
        EXPECT_EQ(data->BaseAnimation, "Idle") << name;
    }
}

TEST(SkeletonLibrary, MonsterSetNamesCarryOnlyTheirOwnNumber) {
    // The field places a set by the first of these texts its name contains; a set must not pick up
    // another set's number by accident.
    const std::vector<std::string> numbered{"02", "04", "05", "07", "08", "09", "10", "11", "12", "13", "14", "16", "17",
                                            "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"};
    for (int index = 0; index <= 30; ++index) {
        const std::string name = MonsterSetName(index);
        char own[12];
        std::snprintf(own, sizeof own, "%02d", index);
        // 00, 01, 03, 06 and 15 are not in the list, so those sets may contain none of these
        // texts. For the others their own number is skipped. A name like "monster05_Imp12" would
        // fail at "12".
        for (const std::string& number : numbered) {
            if (number == own) continue;
            EXPECT_EQ(name.find(number), std::string::npos) << name << " contains " << number;
        }
        const bool placedByNumber = std::find(numbered.begin(), numbered.end(), own) != numbered.end();
        // Comparing two bools for inequality demands exactly one of them. monster00_small_Slime
        // passes by its word and monster12_Golem by its number; a name with both, or with neither,
        // fails.
        EXPECT_NE(placedByNumber, name.find("small") != std::string::npos) << name << ": exactly one placement rule";
    }
}

TEST(SkeletonLibrary, HeroineHasEveryPartSkinAndAnimation) {
    auto data = SkeletonLibrary::Find("heroine");
    ASSERT_TRUE(data);

    std::vector<std::string> skins;
    // Numbers start at 0 and the group name is repeated after the slash, as in "costume/costume0"
    // to "costume/costume7". The four loops ask for 8 + 25 + 5 + 4 = 42 skins.
    for (int i = 0; i < 8; ++i) skins.push_back("costume/costume" + std::to_string(i));
    for (int i = 0; i < 25; ++i) skins.push_back("sword/sword" + std::to_string(i));
    for (int i = 0; i < 5; ++i) skins.push_back("wing/wing" + std::to_string(i));
    for (int i = 0; i < 4; ++i) skins.push_back("magicaljin/magicaljin" + std::to_string(i));
    for (const std::string& skin : skins) EXPECT_TRUE(data->FindSkin(skin)) << skin;
    for (const char* animation : {"idle", "walk", "attack1", "attack2", "attack3", "hit"})
        EXPECT_TRUE(data->FindAnimation(animation)) << animation;
}
