/*
 * Runs JSON text through FromJson, ToJson, ParseJson and WriteJson, using small records whose
 * fields are listed by macros. Train takes Name from Vehicle and adds an optional list, a shared
 * pointer to another Train and an ordered map keyed by an enum, so a single text covers nesting,
 * null and key order. Further cases pin down lenient and strict key matching, the wording of
 * errors and the short forms of vectors and colours.
 */
#include "platform/base/Json.h"

#include "platform/base/MathCodec.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

ENUM(ECargo, None, Coal, Wood);

// A missing amount reads as 1, the default, while -4 becomes 0, because AfterRead clamps what was
// read.
struct Load {
    ECargo Cargo{};
    int Amount = 1;
    FIELDS(Cargo, Amount)

    void AfterRead() { Amount = std::max(Amount, 0); }
};

struct Vehicle {
    std::string Name;
    FIELDS(Name)
};

struct Train : Vehicle {
    float Speed = 0;
    std::optional<std::vector<Load>> Loads;
    std::shared_ptr<Train> Helper;
    OrderedMap<ECargo, int64_t> Delivered;
    DERIVED_FIELDS(Train, Vehicle, Speed, Loads, Helper, Delivered)
};

TEST(Json, ARecordSurvivesWritingAndReading) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the comparison fails if 64-bit
    // integers pass through floating point. Wood stands before Coal, against the enum's order, to
    // show that the map keeps the order of the text.
    const std::string text = R"({"Name":"Ř \"1\"\n","Speed":0.1,"Loads":[{"Cargo":2,"Amount":3}],)"
                             R"("Helper":{"Name":"","Speed":2,"Loads":null,"Helper":null,"Delivered":{}},)"
                             R"("Delivered":{"Wood":9007199254740993,"Coal":1}})";
    EXPECT_EQ(ToJson(FromJson<Train>(text)), text);
    EXPECT_EQ(ParseJson(ToJson(FromJson<Train>(text), JsonLayout::Indented)), ParseJson(text));
}

TEST(Json, ReadingIsLenientAboutKeys) {
    const auto train = FromJson<Train>(R"({"NAME":"a","Other":[1],"Loads":[{"cargo":"Coal"},{"Amount":-4}]})");
    EXPECT_EQ(train.Name, "a");
    EXPECT_EQ(ToJson(train.Loads), R"([{"Cargo":1,"Amount":1},{"Cargo":0,"Amount":0}])");
}

TEST(Json, SaysWhatIsWrongAndWhere) {
    // 2147483648 is one above INT32_MAX. The unfinished text is 15 bytes long, so byte 16 lies
    // just past its end.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Loads":[{"Amount":"x"}]})", "Loads: Amount: expected a whole number, found a text"},
        {R"({"Loads":[{"Amount":1.5}]})", "expected a whole number"},
        {R"({"Loads":[{"Amount":2147483648}]})", "out of range"},
        {R"({"Delivered":{"Gold":1}})", "ECargo has no member 'Gold'"},
        {R"({"Name":"secret)", "malformed at byte 16"},
        {"{} x", "malformed"},
        {"", "malformed"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, problem] : cases)
        EXPECT_THAT([&] { FromJson<Train>(text); }, ThrowsMessage<DataError>(HasSubstr(problem)));
}

TEST(Json, StrictReadingRefusesUnknownKeys) {
    ReadContext context;
    context.strict = true;
    Load load;
    EXPECT_THAT([&] { ReadValue(load, ParseJson(R"({"amount":1})"), context); },
                ThrowsMessage<DataError>("Load has no field 'amount'"));
}

TEST(Json, WhatIsWrittenIsAlwaysValid) {
    EXPECT_EQ(WriteJson(Value::List{std::nan(""), "a\xFF\x01"}), "[null,\"a\uFFFD\\u0001\"]");
}

TEST(Json, VectorsAndColoursHaveShortForms) {
    EXPECT_EQ(FromJson<Vec3>("2"), Vec3(2));
    // Packed holds alpha in the top byte and red in the lowest. A list of three leaves alpha at
    // full.
    EXPECT_EQ(FromJson<Color>(R"("#FF000080")").Packed(), 0x800000FFu);
    EXPECT_EQ(FromJson<Color>("[0, 1, 0]").Packed(), 0xFF00FF00u);
    EXPECT_THROW(FromJson<Vec3>("[1, 2]"), DataError);
    EXPECT_THROW(FromJson<Color>(R"("#GG0000")"), DataError);
}

}  // namespace
}  // namespace Platform
