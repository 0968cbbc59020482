#include "commonSrc/bridge/InstanceRegistry.h"

#include <limits>
#include <map>
#include <utility>

#include "commonSrc/bridge/AndroidFramework.h"

namespace {

struct Registry {
    std::map<jint, std::unique_ptr<AndroidFramework>> bridges;
    jint lastHandle = 0;
};

Registry& TheRegistry() {
    // Never destroyed: a host that never frees its instance must not see it destroyed at exit, on
    // another thread and without a GL context.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

namespace instance_registry {

jint Add(std::unique_ptr<AndroidFramework> bridge) {
    Registry& registry = TheRegistry();
    if (bridge == nullptr || registry.lastHandle == std::numeric_limits<jint>::max()) {
        return 0;
    }
    const jint handle = ++registry.lastHandle;
    registry.bridges.emplace(handle, std::move(bridge));
    return handle;
}

AndroidFramework* Find(jint handle) {
    Registry& registry = TheRegistry();
    const auto found = registry.bridges.find(handle);
    return found != registry.bridges.end() ? found->second.get() : nullptr;
}

std::unique_ptr<AndroidFramework> Remove(jint handle) {
    Registry& registry = TheRegistry();
    const auto found = registry.bridges.find(handle);
    if (found == registry.bridges.end()) {
        return nullptr;
    }
    std::unique_ptr<AndroidFramework> bridge = std::move(found->second);
    registry.bridges.erase(found);
    return bridge;
}

}  // namespace instance_registry
