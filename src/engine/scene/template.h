#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/object.h"

// A name and a function that builds an object tree. Template<T> is the typed handle to one.
class TemplateAsset : public Asset, public std::enable_shared_from_this<TemplateAsset> {
public:
    using Builder = std::function<void(Object& root)>;

    TemplateAsset(std::string name, Builder build) : Asset(std::move(name)), m_build(std::move(build)) {}

    // Builds the tree while it is dormant, lets `prepare` adjust it, and then activates it, unless its root was made
    // inactive. So the creation and enabling hooks see every field set.
    Object& Instantiate(Object* parent, const Builder& prepare = nullptr) const;

    // A copy outside the scene that is never activated.
    Object& Prototype() const;
    static void DestroyPrototypes();

private:
    Object& Build(Object* parent) const;

    Builder m_build;
    mutable Ref<Object> m_prototype;
};

// A template whose root carries a T; Template<> promises nothing about its root. It may be empty, and T may be only
// declared. Define each one once, as a constant, since pools tell templates apart by identity:
//     const Template<Card> CardTemplate("Card", BuildCard);
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    Template(std::string name, TemplateAsset::Builder build)
        : m_asset(std::make_shared<TemplateAsset>(std::move(name), std::move(build))) {}
    explicit Template(const TemplateAsset* asset) : m_asset(asset ? asset->shared_from_this() : nullptr) {}
    template <class U>
        requires(std::same_as<T, Object> || std::convertible_to<U*, T*>)
    Template(const Template<U>& other) : Template(other.GetAsset().Get()) {}

    Ptr<const TemplateAsset> GetAsset() const { return m_asset.get(); }
    const std::string& Name() const { return GetAsset()->Name(); }
    explicit operator bool() const { return m_asset != nullptr; }

    // The prototype, for code that reads or calls a template without placing it.
    T& operator*() const { return RootOf(GetAsset()->Prototype()); }
    T* operator->() const { return &**this; }

    // Empty unless the root carries a U.
    template <class U>
    Template<U> As() const {
        return Template<U>(m_asset && m_asset->Prototype().Find<U>() ? m_asset.get() : nullptr);
    }

    // A new last child of `parent`, or a new root of the scene, named like the template.
    T& Instantiate(Object* parent = nullptr, const TemplateAsset::Builder& prepare = nullptr) const {
        T* root = nullptr;
        GetAsset()->Instantiate(parent, [&](Object& object) {
            root = &RootOf(object);
            if (prepare) {
                prepare(object);
            }
        });
        return *root;
    }
    T& Instantiate(Object& parent, const TemplateAsset::Builder& prepare = nullptr) const {
        return Instantiate(&parent, prepare);
    }

    friend bool operator==(const Template& a, const Template& b) { return a.m_asset == b.m_asset; }

private:
    static T& RootOf(Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return object.Get<T>();
        }
    }

    std::shared_ptr<const TemplateAsset> m_asset;
};

template <class T>
struct std::hash<Template<T>> {
    size_t operator()(const Template<T>& key) const { return std::hash<const void*>()(key.GetAsset().Get()); }
};
