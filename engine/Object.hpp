#pragma once
// Object: what GameObject and Component share: a life token that weak handles (Ref) watch.
#include <memory>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    [[nodiscard]] bool IsDestroyed() const { return !m_life; }
    [[nodiscard]] std::weak_ptr<const char> LifeToken() const { return m_life; }

protected:
    void EndLife() { m_life.reset(); }

private:
    std::shared_ptr<const char> m_life = std::make_shared<const char>('\0');
};

}  // namespace engine
