/*
 * Builds a template's object tree while dormant, then either wakes it as an instance or keeps it
 * asleep as the one cached prototype.
 */
#include "engine/scene/template.h"

namespace {

std::vector<Object*> prototypes;

} // namespace

Object& TemplateAsset::Instantiate(Object* parent, const Builder& prepare) const {
    Object* root = &Build(parent);
    if (prepare) {
        prepare(*root);
    }
    Object::Wake({&root, 1});
    return *root;
}

Object& TemplateAsset::Prototype() const {
    if (!m_prototype) {
        Object& root = Build(nullptr);
        // Off the scene's roots, the tree is no longer found from there, so `prototypes` records
        // it for DestroyPrototypes.
        std::erase(Object::Roots(), &root);
        prototypes.push_back(&root);
        m_prototype = root;
    }
    return *m_prototype;
}

void TemplateAsset::DestroyPrototypes() {
    Object::DestroyNow(std::exchange(prototypes, {}));
}

Object& TemplateAsset::Build(Object* parent) const {
    Object& root = Object::CreateDormant(Name(), parent);
    root.m_sourceTemplate = shared_from_this();
    try {
        m_build(root);
    } catch (...) {
        // A builder that throws leaves no half-built tree behind.
        root.DestroyNow();
        throw;
    }
    return root;
}
