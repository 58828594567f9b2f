#pragma once
// How a field of each C++ type is read from JSON. One specialisation of FieldCodec per kind:
//   using Stored = ...;                                    what the template keeps (read once)
//   static bool Read(const Json&, Stored&, FieldReader&);  false after reader.Fail(reason)
//   static V Make(const Stored&, const BuildContext&);     the value for one copy
// Later layers add their own kinds by specialising FieldCodec<TheirType>.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentType.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

template <class T> inline constexpr bool kNoFieldCodec = false;

template <class T, class Enable = void>
struct FieldCodec {
    static_assert(kNoFieldCodec<T>, "this field type has no engine::FieldCodec specialisation");
};

// A value that needs nothing from the copy being built.
template <class T> struct PlainCodec {
    using Stored = T;
    static const T& Make(const T& stored, const BuildContext&) { return stored; }
};

// "got 1.5", "got \"abc\"": the offending value, shortened, for messages.
std::string Got(const Json& value);

template <> struct FieldCodec<bool> : PlainCodec<bool> { static bool Read(const Json&, bool&, FieldReader&); };
template <> struct FieldCodec<int> : PlainCodec<int> { static bool Read(const Json&, int&, FieldReader&); };
template <> struct FieldCodec<float> : PlainCodec<float> { static bool Read(const Json&, float&, FieldReader&); };
template <> struct FieldCodec<double> : PlainCodec<double> { static bool Read(const Json&, double&, FieldReader&); };
template <> struct FieldCodec<std::string> : PlainCodec<std::string> {
    static bool Read(const Json&, std::string&, FieldReader&);
};
// [x, y] or {"x": .., "y": ..}; a Vector3 may leave out z (0).
template <> struct FieldCodec<Vector2> : PlainCodec<Vector2> { static bool Read(const Json&, Vector2&, FieldReader&); };
template <> struct FieldCodec<Vector3> : PlainCodec<Vector3> { static bool Read(const Json&, Vector3&, FieldReader&); };
// [r, g, b(, a)] or {"r": .., "g": .., "b": .., "a": ..}, channels 0..1, alpha 1 if left out.
template <> struct FieldCodec<Color> : PlainCodec<Color> { static bool Read(const Json&, Color&, FieldReader&); };
// A list of keys in time order, each [time, value] or [time, value, inTangent, outTangent].
template <> struct FieldCodec<AnimationCurve> : PlainCodec<AnimationCurve> {
    static bool Read(const Json& value, AnimationCurve& out, FieldReader& reader);
};

// --- enums: REGISTER_ENUM(E, a, b, c) names the values; JSON gives a name or a registered number ---

struct EnumTable {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;
};
template <class E> EnumTable& EnumTableOf() {
    static EnumTable table;
    return table;
}
bool ReadEnum(const Json& value, const EnumTable& table, int64_t& out, FieldReader& reader);
void FillEnumTable(EnumTable& table, const char* enumName, const char* valueNames, std::vector<int64_t> values);

template <class E> bool RegisterEnum(const char* enumName, const char* valueNames, const std::vector<E>& values) {
    std::vector<int64_t> numbers;
    for (E v : values) numbers.push_back(static_cast<int64_t>(v));
    FillEnumTable(EnumTableOf<E>(), enumName, valueNames, std::move(numbers));
    return true;
}

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCodec<E> {
    static bool Read(const Json& value, E& out, FieldReader& reader) {
        int64_t n = 0;
        if (!ReadEnum(value, EnumTableOf<E>(), n, reader)) return false;
        out = static_cast<E>(n);
        return true;
    }
};

// --- lists ---

template <class V> struct FieldCodec<std::vector<V>> {
    using Element = FieldCodec<V>;
    struct Slot {  // keeps std::vector<bool> out of the way of in-place reads
        typename Element::Stored value{};
    };
    using Stored = std::vector<Slot>;

    static bool Read(const Json& value, Stored& out, FieldReader& reader) {
        if (!value.is_array()) return reader.Fail("expected a list, " + Got(value));
        out.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            reader.Enter(std::to_string(i));
            bool ok = Element::Read(value[i], out[i].value, reader);
            if (!ok) return false;  // the pointer stays on the bad element
            reader.Leave();
        }
        return true;
    }
    static std::vector<V> Make(const Stored& stored, const BuildContext& context) {
        std::vector<V> out;
        out.reserve(stored.size());
        for (const Slot& s : stored) out.push_back(Element::Make(s.value, context));
        return out;
    }
};

// --- object references: "#Child/Path" inside the same copy, resolved after the whole tree exists ---

template <class T>
inline constexpr bool kIsSceneType = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

std::string ComponentTypeName(const std::type_info& type);

template <class T> LinkWant LinkWantFor() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return {};
    } else {
        return {ComponentTypeName(typeid(T)), [](const ComponentType& t) { return t.Is<T>(); },
                std::is_base_of_v<T, Transform>};
    }
}

template <class T> T* ResolveLink(const NodeLink& link, const BuildContext& context) {
    GameObject* go = context.Object(link.node);
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else {
        if (!go) return nullptr;
        if (auto* t = dynamic_cast<T*>(go->transform())) return t;
        return go->GetComponent<T>();
    }
}

template <class T> struct FieldCodec<T*, std::enable_if_t<kIsSceneType<T>>> {
    using Stored = NodeLink;
    static bool Read(const Json& value, NodeLink& out, FieldReader& reader) {
        return reader.Link(value, out, LinkWantFor<T>());
    }
    static T* Make(const NodeLink& link, const BuildContext& context) { return ResolveLink<T>(link, context); }
};

template <class T> struct FieldCodec<Ref<T>, std::enable_if_t<kIsSceneType<T>>> {
    using Stored = NodeLink;
    static bool Read(const Json& value, NodeLink& out, FieldReader& reader) {
        return reader.Link(value, out, LinkWantFor<T>());
    }
    static Ref<T> Make(const NodeLink& link, const BuildContext& context) {
        return Ref<T>(ResolveLink<T>(link, context));
    }
};

// --- asset references: "@Asset/Path" ---

// Sprites, clips, texts and fonts are loaded with the template. Templates are looked up when a copy
// is made, so two templates may name each other.
std::string_view AssetKindName(AssetKind kind);
bool ReadAssetPath(const Json& value, std::string& path, FieldReader& reader);

template <class T> struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    struct Stored {
        std::shared_ptr<T> asset;
        std::string templatePath;
    };
    static bool Read(const Json& value, Stored& out, FieldReader& reader) {
        std::string path;
        if (!ReadAssetPath(value, path, reader)) return false;
        if (path.empty()) return true;
        constexpr AssetKind kind = AssetKindOf<T>();
        if constexpr (kind == AssetKind::Template) {
            if (Resources::Locate(path, kind).empty())
                return reader.Fail("no template at \"@" + path + "\"");
            out.templatePath = std::move(path);
        } else {
            out.asset = std::dynamic_pointer_cast<T>(Resources::LoadAsset(path, kind));
            if (!out.asset) return reader.Fail("no " + std::string(AssetKindName(kind)) + " at \"@" + path + "\"");
        }
        return true;
    }
    static std::shared_ptr<T> Make(const Stored& stored, const BuildContext&) {
        if (stored.templatePath.empty()) return stored.asset;
        return Resources::Load<T>(stored.templatePath);
    }
};

}  // namespace engine
