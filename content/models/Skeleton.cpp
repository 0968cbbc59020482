/*
 * Keeps bones in a flat list where a parent comes before its children; positions serve as bone
 * numbers, and joints stay in figure space until Offset makes them relative.
 */
#include "content/models/Skeleton.h"

#include <cassert>

int Skeleton::Add(std::string name, int parent, glm::dvec3 joint) {
    // Only the first bone can be a root. The check vanishes when NDEBUG is defined.
    assert(parent < size() && (parent >= 0 || bones_.empty()));
    bones_.push_back(RigBone{std::move(name), parent, joint});
    return size() - 1;
}

int Skeleton::Find(std::string_view name) const {
    for (int b = 0; b < size(); ++b) {
        if ((*this)[b].name == name) return b;
    }
    return -1;
}

glm::dvec3 Skeleton::Offset(int bone) const {
    const RigBone& b = (*this)[bone];
    return b.parent < 0 ? b.joint : b.joint - (*this)[b.parent].joint;
}

bool Skeleton::IsWithin(int bone, int ancestor) const {
    // Ends because each step goes to a lower position, down to the root's -1.
    for (int b = bone; b >= 0; b = (*this)[b].parent) {
        if (b == ancestor) return true;
    }
    return false;
}

std::vector<M3dBone> Skeleton::ModelBones() const {
    std::vector<M3dBone> out;
    out.reserve(bones_.size());
    for (int b = 0; b < size(); ++b) {
        const RigBone& bone = (*this)[b];
        out.push_back(M3dBone{b, bone.parent, bone.name});
    }
    return out;
}
