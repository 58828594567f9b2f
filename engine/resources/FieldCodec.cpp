/*
 * Turns JSON values into the C++ values that component fields hold, and words the complaint when a
 * value does not fit. Each Read checks the JSON type before taking the value, and on a mismatch
 * returns false through FieldReader::Fail with a reason that usually ends in Got's excerpt. The
 * reader carries the JSON pointer of the current value; nested reads push and pop tokens on it,
 * and a failed read leaves it on the culprit. Object links are only queued here, in `pending`,
 * because their targets do not exist yet.
 */
#include "engine/resources/FieldCodec.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/resources/ComponentRegistry.h"

namespace engine {

// ---------------------------------------------------------------- the reader

std::string EscapePointerToken(std::string_view token) {
    // One pass over the source characters, so the "~" written for a "/" is not escaped again:
    // "a/b~" becomes "a~1b~0".
    std::string out;
    for (char c : token) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

void FieldReader::Enter(std::string_view token) {
    // The mark is the pointer's length before the token, so Leave can cut it back without parsing.
    // With "/keys", Enter("3") marks 5 and gives "/keys/3"; Leave shrinks it to 5 characters
    // again.
    marks_.push_back(pointer.size());
    pointer += '/';
    pointer += EscapePointerToken(token);
}

void FieldReader::Leave() {
    if (marks_.empty()) return;
    pointer.resize(marks_.back());
    marks_.pop_back();
}

bool FieldReader::Link(const Json& value, NodeLink& out, LinkWant want) {
    // Set first, so a null link, a refused one and one still waiting in `pending` all read as
    // null.
    out.node = -1;
    if (value.is_null()) return true;
    if (!value.is_string() || value.get_ref<const std::string&>().rfind('#', 0) != 0)
        return Fail("expected a \"#Child/Path\" reference or null, " + Got(value));
    // Keeps the address of `out` and a copy of the pointer: the reader will have moved to other
    // fields by the time the link is resolved, and a message then must still name this one.
    pending.push_back({value.get<std::string>().substr(1), &out, std::move(want), pointer});
    return true;
}

std::string Got(const Json& value) {
    // The replace handler keeps invalid UTF-8 from making dump throw while an error is being
    // reported.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // 37 characters plus the dots make 40, so a shortened text is no longer than the longest one
    // shown whole.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return "got " + text;
}

// ---------------------------------------------------------------- plain kinds

bool FieldCodec<bool>::Read(const Json& value, bool& out, FieldReader& reader) {
    if (!value.is_boolean()) return reader.Fail("expected true or false, " + Got(value));
    out = value.get<bool>();
    return true;
}

bool FieldCodec<int>::Read(const Json& value, int& out, FieldReader& reader) {
    // Goes through double so that 3.0 passes as 3 while 3.5 is refused. The range is checked
    // before the cast, since converting a double that does not fit an int is undefined.
    double d = value.is_number() ? value.get<double>() : 0.5;
    if (!value.is_number() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return reader.Fail("expected an integer, " + Got(value));
    out = static_cast<int>(d);
    return true;
}

bool FieldCodec<float>::Read(const Json& value, float& out, FieldReader& reader) {
    if (!value.is_number()) return reader.Fail("expected a number, " + Got(value));
    out = value.get<float>();
    return true;
}

bool FieldCodec<double>::Read(const Json& value, double& out, FieldReader& reader) {
    if (!value.is_number()) return reader.Fail("expected a number, " + Got(value));
    out = value.get<double>();
    return true;
}

bool FieldCodec<std::string>::Read(const Json& value, std::string& out, FieldReader& reader) {
    if (!value.is_string()) return reader.Fail("expected a string, " + Got(value));
    out = value.get<std::string>();
    return true;
}

namespace {

// Up to four numbers from [a, b, ...] or {"x": .., ...}; `names` gives the object keys in order.
bool ReadNumbers(const Json& value, float* out, size_t least, size_t most, const char* names, const char* what,
                 FieldReader& reader) {
    auto fail = [&] { return reader.Fail(std::string("expected ") + what + ", " + Got(value)); };
    if (value.is_array()) {
        if (value.size() < least || value.size() > most) return fail();
        // A failure halfway leaves `out` partly written; the callers pass a local array and drop
        // it when this returns false.
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return fail();
            out[i] = value[i].get<float>();
        }
        return true;
    }
    if (!value.is_object()) return fail();
    for (auto& [key, v] : value.items()) {
        const char* at = key.size() == 1 ? std::strchr(names, key[0]) : nullptr;
        // The key's position in `names` is its index in `out`: in "rgba", "b" is 2. Longer keys,
        // letters not in `names` and positions from `most` on are refused, so a misspelt key is
        // reported instead of ignored.
        if (!at || size_t(at - names) >= most || !v.is_number()) return fail();
        out[at - names] = v.get<float>();
    }
    // Only the first `least` keys are required. For a Vector3 that is x and y: {"x": 1, "y": 2}
    // passes, {"x": 1, "z": 3} does not.
    for (size_t i = 0; i < least; ++i)
        if (!value.contains(std::string(1, names[i]))) return fail();
    return true;
}

}  // namespace

bool FieldCodec<Vector2>::Read(const Json& value, Vector2& out, FieldReader& reader) {
    float v[2] = {0, 0};
    if (!ReadNumbers(value, v, 2, 2, "xy", "[x, y]", reader)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vector3>::Read(const Json& value, Vector3& out, FieldReader& reader) {
    float v[3] = {0, 0, 0};
    if (!ReadNumbers(value, v, 2, 3, "xyz", "[x, y] or [x, y, z]", reader)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Color>::Read(const Json& value, Color& out, FieldReader& reader) {
    // Holds the defaults: ReadNumbers leaves entries that are not given untouched, so a missing
    // alpha stays 1.
    float v[4] = {0, 0, 0, 1};
    if (!ReadNumbers(value, v, 3, 4, "rgba", "[r, g, b] or [r, g, b, a]", reader)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<AnimationCurve>::Read(const Json& value, AnimationCurve& out, FieldReader& reader) {
    const char* what = "a key [time, value] or [time, value, inTangent, outTangent]";
    if (!value.is_array()) return reader.Fail(std::string("expected a list of keys, each ") + what + ", " + Got(value));
    out.keys.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        reader.Enter(std::to_string(i));
        const Json& key = value[i];
        float v[4] = {0, 0, 0, 0};
        // ReadNumbers would take three numbers, so a key with an inTangent but no outTangent is
        // ruled out here. Its object form needs letters in `names`, which is empty, so only arrays
        // get this far.
        if (!key.is_array() || key.size() == 3 || !ReadNumbers(key, v, 2, 4, "", what, reader))
            return reader.Fail(std::string("expected ") + what + ", " + Got(key));
        // Equal times pass, so two keys may share a time; only going back is refused. The failing
        // paths skip Leave, which keeps the pointer on the bad key.
        if (!out.keys.empty() && v[0] < out.keys.back().time) return reader.Fail("keys must come in time order");
        out.keys.push_back({v[0], v[1], v[2], v[3]});
        reader.Leave();
    }
    return true;
}

// ---------------------------------------------------------------- enums

void FillEnumTable(EnumTable& table, const char* enumName, const char* valueNames, std::vector<int64_t> values) {
    table.name = enumName;
    // Filling a table again replaces its values instead of adding duplicates.
    table.values.clear();
    std::string_view names = valueNames;
    for (int64_t v : values) {
        size_t comma = names.find(',');
        std::string_view one = names.substr(0, comma);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        // Names and values are paired by position. "Idle, Run" with {0, 5} gives "Idle" = 0, then
        // " Run" is trimmed to "Run" = 5. If the names run out first, the remaining values get
        // empty names.
        table.values.emplace_back(std::string(one), v);
        names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
    }
}

bool ReadEnum(const Json& value, const EnumTable& table, int64_t& out, FieldReader& reader) {
    // An enum that was never registered has an empty table and no name, so messages say just
    // "enum".
    const std::string what = table.name.empty() ? "enum" : table.name;
    if (value.is_string()) {
        for (auto& [name, v] : table.values)
            if (name == value.get_ref<const std::string&>()) {
                out = v;
                return true;
            }
        return reader.Fail("unknown " + what + " value " + value.dump());
    }
    if (value.is_number_integer()) {
        // Written before it is checked, so `out` means nothing after a false return.
        out = value.get<int64_t>();
        if (table.values.empty()) return true;  // not registered: numbers only
        for (auto& entry : table.values)
            if (entry.second == out) return true;
        return reader.Fail("unknown " + what + " value " + std::to_string(out));
    }
    return reader.Fail("expected a " + what + " name or number, " + Got(value));
}

// ---------------------------------------------------------------- references

std::string ComponentTypeName(const std::type_info& type) {
    // The registered name wins; the demangled C++ name is the fallback for classes the registry
    // does not know.
    if (const ComponentType* t = ComponentRegistry::Find(std::type_index(type))) return t->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is freed here, after `name` has copied
    // it. On failure it is null, which free accepts.
    std::free(demangled);
    return std::string(detail::UnqualifiedName(name));
}

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "template";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::AudioClip: return "clip";
        case AssetKind::TextAsset: return "text asset";
        case AssetKind::Font: return "font";
        case AssetKind::Any: break;
    }
    return "asset";
}

bool ReadAssetPath(const Json& value, std::string& path, FieldReader& reader) {
    path.clear();
    if (value.is_null()) return true;
    // A lone "@" is refused, so an empty path after success can only mean null. The asset codec's
    // Read relies on that to tell "no asset" from a path.
    if (!value.is_string() || value.get_ref<const std::string&>().size() < 2 ||
        value.get_ref<const std::string&>()[0] != '@')
        return reader.Fail("expected an \"@Asset/Path\" reference or null, " + Got(value));
    path = value.get<std::string>().substr(1);
    return true;
}

}  // namespace engine
