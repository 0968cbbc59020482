#pragma once
// Ownership of an object whose type is only declared here.

#include <memory>

/// Deletes an object through the function that its creator supplied, so that the owner need not
/// know the object's type: whoever creates the object also says how it goes. Deletes nothing
/// without a function.
template <typename T>
struct ForeignDeleter {
    void (*destroy)(T*) = nullptr;

    void operator()(T* object) const {
        if (destroy != nullptr) {
            destroy(object);
        }
    }
};

/// Owns a `T` created elsewhere, e.g. `ForeignOwner<CNewMenu>(new CNewMenu, {&DeleteMenu})`.
template <typename T>
using ForeignOwner = std::unique_ptr<T, ForeignDeleter<T>>;

/// The deleter that deletes a `T` with `delete`, for the code that knows `T`.
template <typename T>
[[nodiscard]] ForeignDeleter<T> PlainDelete() {
    return {[](T* object) { delete object; }};
}
