#pragma once
// The root of the module framework's classes.

/// Root class of the module framework: program modules, the module handler, the module factory, the
/// common data and the change parameters are all owned and deleted through it. Not copyable.
class CBaseObject {
public:
    CBaseObject() = default;
    CBaseObject(const CBaseObject&) = delete;
    CBaseObject& operator=(const CBaseObject&) = delete;
    virtual ~CBaseObject() = default;
};
