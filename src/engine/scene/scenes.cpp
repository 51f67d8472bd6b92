/*
 * Keeps the registered scenes and at most one pending request. Load only records the request;
 * LoadRequested later destroys the old roots, builds the new ones dormant and wakes them together.
 */
#include "engine/scene/scenes.h"

#include "base/log.h"

namespace {

struct Scene {
    std::string Name;
    Scenes::Builder Build;
};

struct Request {
    size_t Index;
    TaskSource<> Loaded;
};

std::vector<Scene> scenes;
std::optional<Request> request;
std::string currentName;

} // namespace

void Scenes::Register(std::string name, Builder build) {
    scenes.push_back({std::move(name), std::move(build)});
}

Task<> Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(scenes)) {
        throw std::invalid_argument(fmt::format("There is no scene number {}", index));
    }
    const TaskSource<> loaded;
    // The new request is in place before the replaced one is destroyed, so whatever that
    // destruction sets off already sees the new one.
    std::exchange(request, Request{static_cast<size_t>(index), loaded});
    return loaded.GetTask();
}

Task<> Scenes::Load(std::string_view name) {
    const auto scene = std::ranges::find(scenes, name, &Scene::Name);
    if (scene == scenes.end()) {
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
    }
    return Load(static_cast<int>(scene - scenes.begin()));
}

const std::string& Scenes::CurrentName() {
    return currentName;
}

Object* Scenes::FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    // "Canvas/Panel/Close" looks for "Panel/Close" under the first root named "Canvas"; later
    // roots of that name are not tried.
    const auto root = std::ranges::find(Roots(), path.substr(0, slash), &Object::Name);
    if (root == Roots().end()) {
        return nullptr;
    }
    return slash == path.npos ? *root : (*root)->FindChild(path.substr(slash + 1));
}

void Scenes::LoadRequested() {
    // Taken out first, so a Load called by a hook or the builder below is kept for the next call.
    const std::optional<Request> taken = std::exchange(request, std::nullopt);
    if (!taken) {
        return;
    }
    std::vector<Object*> leaving = Roots();
    std::erase_if(leaving, std::mem_fn(&Object::IsPersistent));
    Object::DestroyNow(std::move(leaving));

    // A copy, since a Register during the build could reallocate the list.
    const Scene scene = scenes[taken->Index];
    currentName = scene.Name;
    Object& holder = Object::CreateDormant(scene.Name, nullptr);
    Log::Guard([&] { scene.Build(holder); });
    const std::vector<Object*> roots = holder.Children();
    for (Object* root : roots) {
        // Set before leaving the dormant holder, or each root could become active on its own
        // before its siblings have moved.
        root->m_dormant = true;
        root->SetParent(nullptr);
    }
    holder.DestroyNow();
    Object::Wake(roots);

    // Listeners hear of the scene before the task from Load completes.
    Log::Guard([&] { OnLoaded.Raise(scene.Name); });
    taken->Loaded.Complete();
}

void Scenes::Reset() {
    // Persistent roots go too, and the loop repeats for roots that hooks create during the
    // destruction. Requests made meanwhile are dropped below.
    while (!Roots().empty()) {
        Object::DestroyNow(Roots());
    }
    std::exchange(request, std::nullopt);
    scenes.clear();
    currentName.clear();
    OnLoaded.Clear();
}
