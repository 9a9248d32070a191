// DumpStateJson: the game state, the store and the audio record as JSON.
// Actor entries are "slot" followed by the actor's own DumpFields, which
// start with "type", "state", "x" and "y".
#include "state/StateDump.h"

#include <fstream>

#include "actors/CCustomer.h"
#include "actors/CEffect.h"
#include "actors/CFeverChara.h"
#include "actors/CFireworksManager.h"
#include "actors/CMoney.h"
#include "actors/CNotice.h"
#include "actors/COmoide.h"
#include "eng/AudioEngine.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "state/GameManagerField.h"
#include "state/JsonWriter.h"
#include "ui/CHelp.h"
#include "ui/CUI.h"

namespace {

// The one dumper, shared by SetMainSceneDumper and DumpStateJson. As a local static it is built at
// first use, so it can be set even while other globals are being initialised.
std::function<std::string()>& MainSceneDumper() {
    static std::function<std::string()> dumper;
    return dumper;
}

// Empty slots are skipped, so a position in the JSON array is not the slot number: with only slots
// 0 and 3 filled, the array has two entries whose "slot" values are 0 and 3. Taking the table by
// reference lets N follow its declared size.
template <typename T, int N>
void DumpTable(JsonWriter& w, const char* name, T* const (&table)[N]) {
    w.Key(name).BeginArray();
    for (int i = 0; i < N; ++i) {
        if (!table[i])
            continue;
        w.BeginObject().Field("slot", i);
        table[i]->DumpFields(w);
        w.EndObject();
    }
    w.EndArray();
}

template <typename T>
void DumpSingle(JsonWriter& w, const char* name, const T* actor) {
    // The key is written before the null test, so a missing actor shows as null and its key stays
    // in the dump.
    w.Key(name);
    if (!actor) {
        w.Null();
        return;
    }
    w.BeginObject();
    actor->DumpFields(w);
    w.EndObject();
}

void DumpStore(JsonWriter& w) {
    w.Key("store").BeginObject();
    for (const auto& entry : eng::KeyValueStore::getInstance()->entries()) {
        const eng::KeyValueStore::Value& v = entry.second;
        w.Key(entry.first);
        // Each entry keeps its value in the same number member, and the type picks how it is
        // written. Types other than BOOL and FLOAT go out as whole numbers, wide enough for 64-bit
        // times.
        if (v.type == eng::KeyValueStore::Type::BOOL) {
            w.Value(v.number != 0.0);
        } else if (v.type == eng::KeyValueStore::Type::FLOAT) {
            // Narrowed to float so that the writer looks for the shortest float text, not the
            // longer double one.
            w.Value(static_cast<float>(v.number));
        } else {
            w.Value(static_cast<long long>(v.number));
        }
    }
    w.EndObject();
}

void DumpElement(JsonWriter& w, const GameManagerFieldRef& ref) {
    switch (ref.type) {
    case GameManagerFieldRef::BOOL: w.Value(ref.Get() != 0.0); break;
    case GameManagerFieldRef::FLOAT: w.Value(static_cast<float>(ref.Get())); break;
    // Times need the 64-bit overload, as seconds past 2038 do not fit in an int.
    case GameManagerFieldRef::TIME: w.Value(static_cast<long long>(ref.Get())); break;
    default: w.Value(static_cast<int>(ref.Get())); break;
    }
}

// A plain field by its name: a value, or an array for an array field.
void DumpField(JsonWriter& w, GameManager& g, const GameManagerField& field) {
    w.Key(field.name);
    // An array field of length one would also be written as a bare value, since only the count is
    // looked at.
    if (field.count == 1) {
        DumpElement(w, field.at(g, 0));
        return;
    }
    w.BeginArray();
    for (int i = 0; i < field.count; ++i) DumpElement(w, field.at(g, i));
    w.EndArray();
}

void DumpAudio(JsonWriter& w) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    w.Key("audio").BeginObject().Key("effects").BeginArray();
    for (const auto& effect : audio->getEffectHistory()) w.Value(effect.name);
    w.EndArray();
    w.Key("music").BeginObject();
    w.Field("name", audio->getCurrentMusic()).Field("loop", audio->isCurrentMusicLooping());
    // Closes "music" first and then "audio"; the effects array was already closed above.
    w.EndObject().EndObject();
}

}  // namespace

void SetMainSceneDumper(std::function<std::string()> dumper) {
    MainSceneDumper() = std::move(dumper);
}

std::string DumpStateJson() {
    GameManager& g = *GameManager::GetInstance();
    JsonWriter w;
    w.BeginObject();
    // These names land in the same object as the fixed keys below. The writer does not check for
    // duplicates, so a field must not be named like one of them, such as "store" or "ui".
    for (const GameManagerField& field : GameManager::Fields()) DumpField(w, g, field);
    w.Key("random").BeginObject().Field("next", g.random.PeekNext()).EndObject();
    w.Field("keyValueStore", g.keyValueStore != nullptr);
    const auto& dumper = MainSceneDumper();
    // The dumper's text is inserted unparsed, so it must be one complete JSON value or the whole
    // dump becomes unreadable. With no dumper set, Raw turns the empty text into null.
    w.Key("mainScene").Raw(dumper ? dumper() : std::string());
    DumpSingle(w, "help", g.help);
    DumpTable(w, "upCustomers", g.upCustomers);
    DumpTable(w, "downCustomers", g.downCustomers);
    DumpTable(w, "moneys", g.moneys);
    DumpTable(w, "omoides", g.omoides);
    DumpSingle(w, "feverChara", g.feverChara);
    DumpSingle(w, "ui", g.ui);
    DumpTable(w, "notices", g.notices);
    DumpTable(w, "moneyEffects", g.moneyEffects);
    DumpTable(w, "omoideEffects", g.omoideEffects);
    DumpTable(w, "starEffects", g.starEffects);
    DumpTable(w, "fireworks", g.fireworks);
    DumpStore(w);
    DumpAudio(w);
    w.EndObject();
    return w.Text();
}

bool WriteStateDump(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << DumpStateJson() << '\n';
    // Closing pushes out the buffered bytes, so a late write error shows in the test below. A
    // failed open also ends there, because writes to a failed stream do nothing.
    out.close();
    if (out)
        return true;
    eng::logTag("StateDump", "cannot write the state dump to \"%s\"", path.c_str());
    return false;
}
