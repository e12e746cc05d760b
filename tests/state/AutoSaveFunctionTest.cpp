/*
 * Checks that the game state survives saving to and loading from savefile.json, and that damaged
 * files, interrupted writes and resets do not corrupt it. Most tests set State() or write a file
 * with PutFile, call save or load, and compare the state or the file's bytes. Fresh() comes
 * between a save and a load so that matching values must have come from the file. Bits and
 * FillEveryField both walk the fields through VisitSaveFields, so they cover whatever fields it
 * visits.
 */
#include "SaveFileFixture.hpp"

#include "state/Dataset.hpp"

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using AutoSaveFunctionTest = SaveFileTest;

// Every field as text with floats and doubles as their bits, so equal means bit for bit.
std::vector<std::string> Bits(const AutoSave& state) {
    std::vector<std::string> out;
    VisitSaveFields(state, [&](std::string_view name, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        std::string text(name);
        text += '=';
        // Bits are compared because -0.0 equals 0.0 under ==, and std::to_string prints six
        // decimals, which would show a denormal as zero.
        if constexpr (std::is_same_v<T, float>)
            text += std::to_string(std::bit_cast<uint32_t>(value));
        else if constexpr (std::is_same_v<T, double>)
            text += std::to_string(std::bit_cast<uint64_t>(value));
        else if constexpr (std::is_same_v<T, std::string>)
            text += value;
        else if constexpr (std::is_same_v<T, IntArray>) {
            // The length comes first, so an array holding 1, 2 and 3 reads "3:1,2,3," and an empty
            // one reads "0:".
            text += std::to_string(value.Length()) + ':';
            for (const int v : value) text += std::to_string(v) + ',';
        } else
            text += std::to_string(value);
        out.push_back(std::move(text));
    });
    return out;
}

// A state where every field differs from its default, with the awkward values numbers can take.
void FillEveryField(AutoSave& state) {
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            1.0f / 3.0f,
                            16777216.0f,
                            -2.5e-30f,
                            123456.789f};
    const double doubles[] = {0.1,
                              -0.0,
                              std::numeric_limits<double>::denorm_min(),
                              1.7976931348623157e308,
                              1.0 / 3.0,
                              9007199254740993.0,
                              1e300,
                              -4.9e-300};
    const std::string texts[] = {"벨미르", "quote \" back \\ slash", "line\nbreak\ttab\x01", "😀 emoji", "GM"};
    int i = 0;
    VisitSaveFields(state, [&](std::string_view, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        // The count starts at 1 and picks each value, so neighbouring fields of one type get
        // different values and a mix-up between them shows.
        ++i;
        if constexpr (std::is_same_v<T, int>)
            value = i % 2 ? -i * 1000003 : std::numeric_limits<int>::max() - i;
        else if constexpr (std::is_same_v<T, float>)
            value = floats[i % std::size(floats)];
        else if constexpr (std::is_same_v<T, double>)
            value = doubles[i % std::size(doubles)];
        else if constexpr (std::is_same_v<T, bool>)
            value = !value;
        else if constexpr (std::is_same_v<T, std::string>)
            value = texts[i % std::size(texts)];
        else {
            // Every seventh field, if an array, is emptied. Others become one shorter, stay the
            // same or grow by one as i % 3 is 0, 1 or 2, so field 8 grows by one and field 9
            // shrinks by one.
            value.Resize(i % 7 == 0 ? 0 : value.Length() + (i % 3) - 1);
            for (int k = 0; k < value.Length(); ++k) value[k] = k * i - 50;
        }
    });
    // One array sits exactly at the length limit, which must still load. LongArray below goes one
    // past it.
    state.Wing.Resize(IntArray::kMaxLength);
}

TEST_F(AutoSaveFunctionTest, FirstSaveHoldsEveryKeyWithItsDefaultInDeclarationOrder) {
    AutoSaveFunction::save();

    const auto file = File();
    ASSERT_TRUE(file.has_value()) << "save writes savefile.json";
    EXPECT_EQ(file->find('\n'), std::string::npos) << "the file is one compact line";
    // ordered_json keeps the file's key order, whereas plain json sorts the keys and would hide
    // which one was written first.
    const auto json = nlohmann::ordered_json::parse(*file);
    // Adding or removing a saved field changes this count, so it has to be updated along with the
    // fields.
    ASSERT_EQ(json.size(), 369u);
    EXPECT_EQ(json.begin().key(), "gold");
    EXPECT_EQ(json["BizarreRock"].get<double>(), 1.0);
    EXPECT_EQ(json["WingNum"].get<int>(), 99);
    EXPECT_EQ(json["NickName"].get<std::string>(), "");
    EXPECT_EQ(json["FCM"].get<bool>(), true);
    EXPECT_EQ(json["CollectionItem"].size(), 300u);
    EXPECT_EQ(json["FirstConnect"].get<int>(), 0) << "fields no feature writes are saved too";
}

TEST_F(AutoSaveFunctionTest, RoundTripReproducesEveryValueBitForBitAndEveryArrayLength) {
    FillEveryField(State());
    const auto saved = Bits(State());
    AutoSaveFunction::save();

    Fresh();
    AutoSaveFunction::load();

    EXPECT_EQ(Bits(State()), saved);
    // Without this check the test would also pass if FillEveryField had left the state at its
    // defaults.
    EXPECT_NE(Bits(State()), Bits(AutoSave{}));
}

TEST_F(AutoSaveFunctionTest, MissingKeyTakesTheNewGameDefaultAndPresentKeysTheFileValue) {
    // Both fields get values that are neither their defaults nor in the file, so a load that
    // merged into the old state would leave 2 and 50 behind.
    State().HaloNum = 2;
    State().dia = 50;
    PutFile(R"({"gold":12.5,"NickName":"벨미르"})");

    AutoSaveFunction::load();

    EXPECT_EQ(State().HaloNum, 4) << "a key the file lacks resets the field to its default";
    EXPECT_EQ(State().dia, 0.0f);
    EXPECT_EQ(State().gold, 12.5);
    EXPECT_EQ(State().NickName, "벨미르");
}

TEST_F(AutoSaveFunctionTest, UnknownKeysOfAnyShapeAreIgnored) {
    // The known key comes last, so the reader must skip the nested values exactly to reach it.
    PutFile(R"({"NoSuchField":{"a":[1,2,{"b":null}],"c":"x"},"Other":[[1],[2.5]],"More":null,"stage":7})");

    AutoSaveFunction::load();

    EXPECT_EQ(State().stage, 7);
    EXPECT_FALSE(AutoSaveFunction::TakeBadSaveNotice().has_value());
}

TEST_F(AutoSaveFunctionTest, NumbersInIntegerFractionAndExponentFormFillFloatsAndDoubles) {
    // The two raw strings join into one JSON object. The last number is 2^64 - 1, too large for a
    // signed 64-bit integer, so a reader that took whole numbers through one would fail on it.
    PutFile(R"({"dia":5,"redStone":2.5,"BizarreRock":1e3,"Cube":-1.25E-2,"gold":7,"TotalDamage":2.5e-3,)"
            R"("RideDamage":-12,"Key":18446744073709551615})");

    AutoSaveFunction::load();

    EXPECT_EQ(State().dia, 5.0f);
    EXPECT_EQ(State().redStone, 2.5f);
    EXPECT_EQ(State().BizarreRock, 1000.0f);
    EXPECT_EQ(State().Cube, -0.0125f);
    EXPECT_EQ(State().gold, 7.0);
    EXPECT_EQ(State().TotalDamage, 0.0025);
    EXPECT_EQ(State().RideDamage, -12.0);
    EXPECT_EQ(State().Key, 18446744073709551615.0f);
}

TEST_F(AutoSaveFunctionTest, KoreanTextWithJsonEscapesReadsBack) {
    PutFile(R"({"NickName":"\uBCA8\uBBF8\uB974","rank":"한\"글\\\n","RideRank":"\ud83d\ude00"})");

    AutoSaveFunction::load();

    EXPECT_EQ(State().NickName, "벨미르");
    EXPECT_EQ(State().rank, "한\"글\\\n");
    EXPECT_EQ(State().RideRank, "😀");
}

TEST_F(AutoSaveFunctionTest, TextThatIsNotUtf8IsSavedAsAReadableFile) {
    State().NickName = "a\xFF\xC0z";
    AutoSaveFunction::save();

    Fresh();
    AutoSaveFunction::load();

    // Each invalid byte becomes U+FFFD, the three bytes EF BF BD, so the four bytes saved come
    // back as eight.
    EXPECT_EQ(State().NickName, "a\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST_F(AutoSaveFunctionTest, NonFiniteNumbersAreSavedAsFiniteOnes) {
    // JSON has no form for NaN or infinity, so save has to replace them: NaN becomes 0 and
    // positive infinity the largest double.
    State().dia = std::numeric_limits<float>::quiet_NaN();
    State().gold = std::numeric_limits<double>::infinity();
    AutoSaveFunction::save();

    Fresh();
    AutoSaveFunction::load();

    EXPECT_FALSE(AutoSaveFunction::TakeBadSaveNotice().has_value()) << "one bad number never spoils the file";
    EXPECT_EQ(State().dia, 0.0f);
    EXPECT_EQ(State().gold, std::numeric_limits<double>::max());
}

TEST_F(AutoSaveFunctionTest, ArrayKeepsTheFileLengthUntilDataReSize) {
    // The lengths 20, 24, 3 and 30 cover arrays that must grow, one that must stay and one that
    // must be cut, while FirstRing is left out of the file.
    PutFile(R"({"pendantLevel":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20],)"
            R"("ring":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24],"sword":[1,2,3],)"
            R"("pendant":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]})");

    AutoSaveFunction::load();

    EXPECT_EQ(State().pendantLevel.Length(), 20);
    EXPECT_EQ(State().ring.Length(), 24);
    EXPECT_EQ(State().sword.Length(), 3);

    AutoSaveFunction::DataReSize();

    EXPECT_EQ(State().pendantLevel.Length(), 25);
    EXPECT_EQ(State().pendantLevel[19], 20);
    // Growing from 20 to 25 keeps the old elements, and index 20 is the first new one, filled with
    // zero.
    EXPECT_EQ(State().pendantLevel[20], 0);
    EXPECT_EQ(State().ring.Length(), 25);
    EXPECT_EQ(State().pendant.Length(), 25) << "a longer array is cut";
    EXPECT_EQ(State().FirstRing.Length(), 25);
    EXPECT_EQ(State().sword.Length(), 3) << "arrays other than the six ring and pendant ones keep their length";
}

struct BadFile {
    const char* Why;
    std::string Bytes;
};

std::string LongArray() {
    std::string text = R"({"sword":[)";
    // The loop includes kMaxLength itself, so it writes one element more than the limit. With a
    // limit of 2 it would write "0,0,0".
    for (int i = 0; i <= IntArray::kMaxLength; ++i) text += i ? ",0" : "0";
    return text + "]}";
}

TEST_F(AutoSaveFunctionTest, BadFileIsKeptAsideAndLeavesTheStateAsItWas) {
    // Several cases hold a readable value before the error, such as gold 12 in the truncated file,
    // so load must read the whole file before it changes the state. The range cases exceed their
    // types: 3000000000 is above the int maximum of 2147483647, 1e39 above about 3.4e38 for float,
    // and 1e400 above about 1.8e308 for double.
    const BadFile cases[] = {
        {"empty", ""},
        {"blank", "  \n"},
        {"truncated", R"({"gold":12,"dia":)"},
        {"an array", "[1,2]"},
        {"a number", "42"},
        {"a string", R"("savefile")"},
        {"trailing bytes", R"({"gold":1} x)"},
        {"text for a double", R"({"gold":"rich"})"},
        {"fraction for an int", R"({"stage":1.5})"},
        {"int out of range", R"({"stage":3000000000})"},
        {"float out of range", R"({"dia":1e39})"},
        {"double out of range", R"({"gold":1e400})"},
        {"number for a bool", R"({"FCM":1})"},
        {"null for a string", R"({"NickName":null})"},
        {"object for an array", R"({"sword":{}})"},
        {"text in an array", R"({"sword":[1,"x"]})"},
        {"fraction in an array", R"({"sword":[1,2.5]})"},
        {"array in an array", R"({"sword":[[1]]})"},
        {"array for an int", R"({"stage":[1]})"},
        {"array too long", LongArray()},
        {"bytes that are not UTF-8", "{\"NickName\":\"\xFF\"}"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.Why);
        // Setting up again gives each case a clean start. Otherwise the second bad file would be
        // kept as savefile.json.bad1 and the name checks below would fail.
        SetUp();
        State().gold = 123;
        State().NickName = "before";
        PutFile(bad.Bytes);

        AutoSaveFunction::load();

        EXPECT_EQ(State().gold, 123.0) << "a bad file changes nothing";
        EXPECT_EQ(State().NickName, "before");
        EXPECT_FALSE(File().has_value()) << "the bad file is moved out of the way";
        EXPECT_EQ(File("savefile.json.bad"), bad.Bytes) << "and kept byte for byte";
        EXPECT_EQ(AutoSaveFunction::KeptAsideName(), "savefile.json.bad");
        // Taking the notice also clears it, so the order of these two checks matters.
        EXPECT_EQ(AutoSaveFunction::TakeBadSaveNotice(), AutoSaveFunction::kBadSaveNotice);
        EXPECT_FALSE(AutoSaveFunction::TakeBadSaveNotice().has_value()) << "the player is told once";
    }
}

TEST_F(AutoSaveFunctionTest, SaveAfterABadFileNeverOverwritesTheKeptCopies) {
    PutFile("{broken");
    AutoSaveFunction::load();
    // The name savefile.json.bad is already in use, so this second bad file has to get a numbered
    // one.
    PutFile("[]");
    AutoSaveFunction::load();

    AutoSaveFunction::save();

    EXPECT_EQ(File("savefile.json.bad"), "{broken");
    EXPECT_EQ(File("savefile.json.bad1"), "[]");
    ASSERT_TRUE(File().has_value());
    // The save after two bad files must produce a new file that can be read in full.
    EXPECT_TRUE(Dataset::FromJson(*File()).has_value());
}

TEST_F(AutoSaveFunctionTest, CrashBetweenWriteAndRenameKeepsTheOldFile) {
    State().gold = 10;
    AutoSaveFunction::save();
    State().gold = 20;
    // Stops the save after its data is written but before the rename that would replace
    // savefile.json.
    engine::Files::SetFailBeforeRename(true);

    AutoSaveFunction::save();
    // The switch is static and would also stop saves in later tests, so it is turned off again.
    engine::Files::SetFailBeforeRename(false);

    Fresh();
    AutoSaveFunction::load();
    EXPECT_EQ(State().gold, 10.0) << "the last good file survives a write that never finished";
}

TEST_F(AutoSaveFunctionTest, NoFileLeavesTheStateAndGetJsonGivesNothing) {
    State().gold = 5;

    // A missing file is the normal first start and gives no notice, unlike an empty file, which
    // counts as bad.
    AutoSaveFunction::load();

    EXPECT_EQ(State().gold, 5.0);
    EXPECT_FALSE(AutoSaveFunction::GetJson().has_value());
    EXPECT_FALSE(AutoSaveFunction::TakeBadSaveNotice().has_value());
}

TEST_F(AutoSaveFunctionTest, SetJsonWritesTheBytesUnchanged) {
    // The extra key shows that the text is stored as given and not rebuilt from the known fields.
    const std::string bytes = R"({"gold":77,"extra":true})";

    AutoSaveFunction::SetJson(bytes);

    EXPECT_EQ(AutoSaveFunction::GetJson(), bytes);
    AutoSaveFunction::load();
    EXPECT_EQ(State().gold, 77.0);
}

TEST_F(AutoSaveFunctionTest, ReSetJsonDeletesTheFileQuitsAndNoLaterSaveRecreatesIt) {
    State().gold = 99;
    AutoSaveFunction::save();

    AutoSaveFunction::ReSetJson();
    // A save can still run between the reset and the actual quit, and it must not bring the
    // deleted progress back.
    AutoSaveFunction::save();

    EXPECT_FALSE(File().has_value());
    EXPECT_TRUE(engine::Application::QuitRequested());
    Fresh();
    AutoSaveFunction::load();
    EXPECT_EQ(State().gold, 0.0) << "the next start begins from the defaults";
}

}  // namespace
