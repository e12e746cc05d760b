/*
 * Moves settings between component members and JSON, in the direction set by the mode of the
 * Fields object. Each call made by a Serialize function passes a key and a member, and the
 * member's type picks the branch of Read or Write at compile time. Vectors and nested structs
 * recurse through the same branches, so their contents follow the same rules. Write emits the
 * shapes that Read expects, so a change to one side needs its match on the other.
 */
#pragma once
// Fields: a component's scene settings, read from a scene or prefab description and written when
// an object is copied. One Serialize function lists every setting a class exposes:
//   void Serialize(engine::Fields& f) override { f("speed", m_speed); f("label", m_label); }
#include "engine/ActionRef.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Finds the object a reference setting names, and names an object for writing.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    [[nodiscard]] virtual GameObject* Resolve(std::string_view id) const = 0;
};

class Fields {
public:
    enum class Mode { Read, Write };
    // The JSON is held by reference and must outlive this object. The resolver and the problem
    // list may be null: ids then resolve to nothing, and problems are only logged.
    Fields(Mode mode, nlohmann::json& data, const RefResolver* resolver, std::vector<std::string>* problems)
        : m_mode(mode), m_data(data), m_resolver(resolver), m_problems(problems) {}

    [[nodiscard]] bool Reading() const { return m_mode == Mode::Read; }
    // Holds each key asked for, whether or not the data has it. Keys of a nested struct go to that
    // struct's own Fields and don't show up here.
    [[nodiscard]] const std::vector<std::string>& Consumed() const { return m_consumed; }

    // While reading, an absent key leaves the member as it was, so the class's defaults stand. A
    // wrong type is reported and the next setting is still read.
    template <class T>
    void operator()(std::string_view key, T& value) {
        const std::string name(key);
        m_consumed.push_back(name);
        if (Reading()) {
            auto it = m_data.find(name);
            if (it != m_data.end() && !Read(*it, value)) Problem("setting '" + name + "' has the wrong type");
        } else {
            Write(m_data[name], value);
        }
    }

private:
    template <class T>
    bool Read(const nlohmann::json& j, T& value) {
        // The order of the branches matters: bool is also an integral type, and Ref<GameObject>
        // also satisfies IsRef, so each must be tested before the general case.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            value = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (!j.is_number_integer()) return false;
            value = static_cast<T>(j.get<int>());
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number()) return false;
            const double number = j.get<double>();  // range-checked: a wild number must not wrap
            // Fractions are cut off after the check: for an 8-bit unsigned type 255.9 is accepted
            // and becomes 255, while 256 and -1 are refused. The negated form also refuses NaN.
            if (!(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
                return false;
            value = static_cast<T>(number);
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!j.is_number()) return false;
            value = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            value = j.get<std::string>();
        } else if constexpr (std::is_same_v<T, Vec2>) {
            if (!j.is_array() || j.size() < 2) return false;
            value = {j[0].get<float>(), j[1].get<float>()};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            if (!j.is_array() || j.size() < 2) return false;
            value = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
        } else if constexpr (std::is_same_v<T, Color>) {
            return ReadColor(j, value);
        } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
            if (!j.is_string()) return j.is_null();
            value = ResolveObject(j.get<std::string>());
        } else if constexpr (std::is_same_v<T, ActionRef>) {
            return ReadAction(j, value);
        } else if constexpr (IsRef<T>::value) {
            if (!j.is_string()) return j.is_null();
            GameObject* object = ResolveObject(j.get<std::string>());
            using Target = typename IsRef<T>::Target;
            // Takes the first live component that matches Target. An unknown object was already
            // reported by ResolveObject, so the next line reports only an object that lacks the
            // component.
            value = object ? object->GetComponent<Target>() : nullptr;
            if (object && !value) Problem("'" + j.get<std::string>() + "' has no " + typeid(Target).name());
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return false;
            value.clear();
            for (const auto& item : j) {
                typename T::value_type element{};
                if (!Read(item, element)) return false;
                value.push_back(std::move(element));
            }
        } else {  // a nested settings struct with Serialize(Fields&)
            if (!j.is_object()) return false;
            // Fields needs a mutable reference, which the const j can't give. Wrong types inside
            // are reported by the nested object and don't make this read fail.
            nlohmann::json copy = j;
            Fields nested(m_mode, copy, m_resolver, m_problems);
            value.Serialize(nested);
        }
        return true;
    }

    template <class T>
    void Write(nlohmann::json& j, T& value) {
        if constexpr (std::is_enum_v<T>) {
            j = static_cast<int>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            j = value;
        } else if constexpr (std::is_same_v<T, Vec2>) {
            j = {value.x, value.y};
        } else if constexpr (std::is_same_v<T, Vec3>) {
            j = {value.x, value.y, value.z};
        } else if constexpr (std::is_same_v<T, Color>) {
            j = {value.r, value.g, value.b, value.a};
        } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
            j = value ? nlohmann::json(RefIdOf(*value.Get())) : nlohmann::json(nullptr);
        } else if constexpr (std::is_same_v<T, ActionRef>) {
            j = {{"action", value.Action}, {"arg", value.Argument}};
            if (value.Target) j["target"] = RefIdOf(*value.Target.Get());
        } else if constexpr (IsRef<T>::value) {
            // Only the owning object's id is written, so reading it back gives that object's first
            // component of the type.
            j = value ? nlohmann::json(RefIdOf(value.Get()->GetGameObject())) : nlohmann::json(nullptr);
        } else if constexpr (IsVector<T>::value) {
            // Set before the loop so that an empty vector is written as [] and not as null, which
            // Read would refuse.
            j = nlohmann::json::array();
            for (auto& element : value) {
                nlohmann::json item;
                Write(item, element);
                j.push_back(std::move(item));
            }
        } else {
            j = nlohmann::json::object();
            Fields nested(m_mode, j, m_resolver, m_problems);
            value.Serialize(nested);
        }
    }

    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Ref<T>> : std::true_type {
        using Target = T;
    };
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    bool ReadColor(const nlohmann::json& j, Color& value);
    bool ReadAction(const nlohmann::json& j, ActionRef& value);
    GameObject* ResolveObject(const std::string& id);
    static std::string RefIdOf(const GameObject& object);
    void Problem(std::string text);

    Mode m_mode;
    nlohmann::json& m_data;
    const RefResolver* m_resolver;
    std::vector<std::string>* m_problems;
    std::vector<std::string> m_consumed;
};

}  // namespace engine
