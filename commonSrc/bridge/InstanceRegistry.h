#pragma once
// The bridges that the host holds, by the handle it was given for each.

#include <jni.h>

#include <memory>

class AndroidFramework;

/// Owns every live bridge and hands out its handle: a small non-zero number, never an address, and
/// never reused while the process lives. Only for the host's GL thread.
namespace instance_registry {

/// Takes ownership of `bridge`; returns its handle. 0 for a null bridge, and 0 when the handles
/// have run out, the bridge being deleted then.
jint Add(std::unique_ptr<AndroidFramework> bridge);
/// The bridge of that handle; null for 0 or a handle that is unknown or already removed.
AndroidFramework* Find(jint handle);
/// Gives up ownership of the bridge of that handle; null when unknown.
std::unique_ptr<AndroidFramework> Remove(jint handle);

}  // namespace instance_registry
