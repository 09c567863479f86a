// Every registered message, written and read back, at three fillings: as the registry makes it, with each null key
// set to an empty value, and with every key and list holding something.

#include "platform/base/Json.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"

#include <gtest/gtest.h>

#include <variant>

namespace ServerData {
namespace {

using Registry = CConfigIncomingDataPreparer;
using Step = std::variant<std::string, size_t>;
using Path = std::vector<Step>;

// Walks from the root to a value, a string step being a key and a number an index. The path must
// exist, as a missing key is not caught. The reference points into the given tree and is lost once
// that tree is replaced.
Value& At(Value& root, const Path& path) {
    Value* node = &root;
    for (const Step& step : path)
        node = std::holds_alternative<std::string>(step) ? node->Find(std::get<std::string>(step))
                                                         : &node->AsList()[std::get<size_t>(step)];
    return *node;
}

// Writes a path for failure messages: the steps "Records", 0, "Id" give .Records[0].Id.
std::string Spell(const Path& path) {
    std::string spelled;
    for (const Step& step : path)
        spelled += std::holds_alternative<std::string>(step) ? "." + std::get<std::string>(step)
                                                             : fmt::format("[{}]", std::get<size_t>(step));
    return spelled;
}

/// What a message writes after reading the text.
Value WrittenAfterReading(EHit id, const Value& source) {
    const std::shared_ptr<CAnyHit> hit = Registry::GetIncomingEmptyHit(id);
    Registry::Fill(*hit, WriteJson(source));
    return ParseJson(Registry::Serialize(*hit));
}

/// Fills a message's text key by key. A null key tells nothing of its type, so each kind of empty value is tried until
/// the message reads one and writes it back as it was given.
class Filler {
public:
    // Both depths fill the plain values present from the start. Empty stops at a null once it has
    // an empty value and leaves lists alone; Full goes on into both.
    enum class Depth { Empty, Full };

    Filler(EHit id, Depth depth)
        : id(id), depth(depth), state(ParseJson(Registry::Serialize(*Registry::GetIncomingEmptyHit(id)))) {}

    /// As the message writes itself once it has read the filled text, so after any of its own fix-ups.
    Value Fill() {
        FillMap({});
        return WrittenAfterReading(id, state);
    }

private:
    void FillMap(const Path& path) {
        // The keys are copied first, because filling one member can replace the whole of state and
        // with it the map being walked.
        std::vector<std::string> keys;
        for (const Value::Member& member : At(state, path).AsMap())
            keys.push_back(member.key);
        for (const std::string& key : keys) {
            Path inner = path;
            inner.emplace_back(key);
            FillMember(inner);
        }
    }

    // Works by the kind of the value now in state. The reference is not used after FillNull or
    // FillList, which may replace the tree it points into.
    void FillMember(const Path& path) {
        Value& value = At(state, path);
        switch (value.GetKind()) {
        case Value::Kind::Null: return FillNull(path);
        case Value::Kind::Bool: value = true; return;
        case Value::Kind::Integer: value = 7; return;
        case Value::Kind::Real: value = 0.5; return;
        case Value::Kind::Text: value = "text"; return;
        case Value::Kind::List:
            if (depth == Depth::Full)
                FillList(path);
            return;
        case Value::Kind::Map: return FillMap(path);
        }
    }

    void FillNull(const Path& path) {
        // The first kind the message accepts wins.
        for (const Value& empty : {Value(Value::Map()), Value(Value::List()), Value(""), Value(0), Value(false)}) {
            if (!TrySet(path, empty))
                continue;
            // The value is no longer null, so this call takes another branch and fills it: 0
            // becomes 7, and a list gets an item.
            if (depth == Depth::Full)
                FillMember(path);
            return;
        }
        ADD_FAILURE() << EnumName(id) << Spell(path) << " reads nothing but null";
    }

    void FillList(const Path& path) {
        // An empty list does not tell what it holds, so a list of one item is tried for each kind.
        // TrySet compares only the kind of the list itself; a wrong item has to show by failing to
        // read.
        for (const Value& item : {Value(Value::Map()), Value(""), Value(0), Value(false), Value(Value::List())}) {
            if (!TrySet(path, Value::List{item}))
                continue;
            Path first = path;
            first.emplace_back(size_t{0});
            return FillMember(first);
        }
        ADD_FAILURE() << EnumName(id) << Spell(path) << " reads no item";
    }

    // Works on a copy, so a refused value leaves state as it was. Only a DataError counts as a
    // refusal; other exceptions end the test.
    bool TrySet(const Path& path, const Value& value) {
        Value trial = state;
        At(trial, path) = value;
        try {
            trial = WrittenAfterReading(id, trial);
        } catch (const DataError&) {
            return false;
        }
        // A message may read a value and still write something else in its place, such as null.
        // That does not count as accepted.
        if (At(trial, path).GetKind() != value.GetKind())
            return false;
        // Keeps the text as the message wrote it, not as it was tried. An empty map comes back
        // with the keys of its class, and these are what FillMember then finds to fill.
        state = std::move(trial);
        return true;
    }

    EHit id;
    Depth depth;
    Value state;
};

TEST(Messages, TheRegistryHoldsEveryClassOnceUnderItsOwnId) {
    int requests = 0;
    int responses = 0;
    for (const EHit id : Registry::RegisteredIds()) {
        const std::shared_ptr<CAnyHit> hit = Registry::GetIncomingEmptyHit(id);
        EXPECT_EQ(hit->Id(), id) << EnumName(id);
        EXPECT_EQ(hit->As<CHitBase>()->Hit, id);
        // Each call must make a new object, or filling one message would change another.
        EXPECT_NE(Registry::GetIncomingEmptyHit(id), hit);
        requests += hit->As<CHitRequestBase>() != nullptr;
        responses += hit->As<CHitResponseBase>() != nullptr;
    }
    // The totals have to be adjusted whenever a message is registered or removed. They catch a
    // class that silently drops out of the registry, which the loop could not notice.
    EXPECT_EQ(requests, 95);
    EXPECT_EQ(responses, 98);
}

TEST(Messages, EveryMessageSurvivesWritingAndReadingWithNullAndEmptyApart) {
    for (const EHit id : Registry::RegisteredIds()) {
        const Value bare = ParseJson(Registry::Serialize(*Registry::GetIncomingEmptyHit(id)));
        // The flag steers the sender's own checks and must not travel as a key.
        EXPECT_FALSE(bare.Find("DoCheckDataConsistencyBeforeResponseArrived")) << EnumName(id);
        for (const Value& written :
             {bare, Filler(id, Filler::Depth::Empty).Fill(), Filler(id, Filler::Depth::Full).Fill()}) {
            // The written text is read into a new message and written again, and the two must
            // agree. A null that came back as an empty list, or the reverse, would make them
            // differ.
            const Value again = WrittenAfterReading(id, written);
            EXPECT_TRUE(again == written)
                << EnumName(id) << "\nwritten " << WriteJson(written) << "\nread " << WriteJson(again);
        }
    }
}

TEST(Messages, AFilledMessageHoldsNoNull) {
    const Value full = Filler(EHit::ServiceConnectResponse, Filler::Depth::Full).Fill();
    // Searches the whole text, which works because the filler's own strings are "text" and never
    // contain the word.
    const std::string text = WriteJson(full);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
}

}  // namespace
}  // namespace ServerData
