/*
 * Collects timed look-at shots and samples them frame by frame into a camera path. Shot and Hold
 * only append keys; Build checks their times, then calls At for each frame, and Write turns the
 * result into bytes.
 */
#include "content/cameras/CameraPathBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only set the slopes there, (p2 - p0) / 2 and (p3
// - p1) / 2.
glm::dvec3 CatmullRom(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& p2, const glm::dvec3& p3,
                      double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 0.5 * ((2.0 * p1) + (-p0 + p2) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                  (-p0 + 3.0 * p1 - 3.0 * p2 + p3) * t3);
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

CameraPathBuilder::CameraPathBuilder(std::string name, int fps) : name_(std::move(name)), fps_(fps) {}

CameraPathBuilder& CameraPathBuilder::Shot(int ms, const glm::dvec3& eye, const glm::dvec3& target,
                                           double fovDegrees) {
    keys_.push_back({ms, {eye, target, fovDegrees}});
    return *this;
}

CameraPathBuilder& CameraPathBuilder::Hold(int ms) {
    // With no shot to repeat, no key is added, and Build refuses a path left empty.
    if (!keys_.empty()) keys_.push_back({ms, keys_.back().view});
    return *this;
}

int CameraPathBuilder::LengthMs() const { return keys_.empty() ? 0 : keys_.back().ms; }

CameraPathBuilder::View CameraPathBuilder::At(double ms) const {
    if (keys_.empty()) return {};
    if (ms <= keys_.front().ms) return keys_.front().view;
    if (ms >= keys_.back().ms) return keys_.back().view;
    std::size_t i = 0;
    // ms is below the last key's time here, so the loop stops with a.ms <= ms < b.ms: keys_[i + 1]
    // exists and the division below cannot be by zero.
    while (i + 1 < keys_.size() && keys_[i + 1].ms <= ms)
        ++i;
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    double t = (ms - a.ms) / static_cast<double>(b.ms - a.ms);
    // Ease out of the first shot and into the last, and through any held shot.
    const bool startsStill = i == 0 || keys_[i - 1].view.eye == a.view.eye;
    const bool endsStill = i + 2 == keys_.size() || keys_[i + 2].view.eye == b.view.eye;
    if (startsStill && endsStill) {
        t = Smooth(t);
    } else if (startsStill) {
        // Slope 0 at the start and 1 at the end, so it leaves gently and arrives at the pace of an
        // uneased segment; t = 0.5 gives 0.375.
        t = t * t * (2.0 - t);
    } else if (endsStill) {
        // The reverse: slope 1 at the start, 0 at the end; t = 0.5 gives 0.625.
        t = t * (1.0 + t - t * t);
    }
    const Key& before = i == 0 ? a : keys_[i - 1];
    const Key& after = i + 2 < keys_.size() ? keys_[i + 2] : b;
    // A held shot is a corner the curve must not swing through: treat it as the curve's end.
    const glm::dvec3 pe = startsStill ? a.view.eye : before.view.eye;
    const glm::dvec3 ne = endsStill ? b.view.eye : after.view.eye;
    const glm::dvec3 pt = startsStill ? a.view.target : before.view.target;
    const glm::dvec3 nt = endsStill ? b.view.target : after.view.target;
    View v;
    v.eye = CatmullRom(pe, a.view.eye, b.view.eye, ne, t);
    v.target = CatmullRom(pt, a.view.target, b.view.target, nt, t);
    // A straight blend on the eased t, so the field of view never overshoots either shot's.
    v.fov = a.view.fov + (b.view.fov - a.view.fov) * t;
    return v;
}

bool CameraPathBuilder::Build(CamPath& path, std::string& error) const {
    if (keys_.empty() || keys_.front().ms != 0) {
        error = name_ + ": a path starts with a shot at 0 ms";
        return false;
    }
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (keys_[i].ms <= keys_[i - 1].ms) {
            error = name_ + ": shots out of order";
            return false;
        }
    }
    // Cleared only after the checks, so a refused build leaves the caller's path as it was.
    path = {};
    path.name = name_;
    path.fps = fps_;
    // Rounded up so the last shot is reached: 50 ms at 30 fps is 1.5 frames, giving frames 0 to 2,
    // and At clamps frame 2 (66.7 ms) to the last shot.
    const int frames = static_cast<int>(std::ceil(LengthMs() * fps_ / 1000.0));
    for (int f = 0; f <= frames; ++f) {
        const View v = At(f * 1000.0 / fps_);
        path.shots.push_back(
            {f, {v.eye.x, v.eye.y, v.eye.z}, {v.target.x, v.target.y, v.target.z}, {0.0, 1.0, 0.0}, v.fov});
    }
    return true;
}

bool CameraPathBuilder::Write(std::vector<std::uint8_t>& out, std::string& error) const {
    CamPath path;
    if (!Build(path, error)) return false;
    if (!WriteCam(path, out, error)) {
        error = name_ + ".cam: " + error;
        return false;
    }
    return true;
}
