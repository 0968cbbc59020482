#pragma once
// A camera's view volume: its perspective projection and the six planes taken from the camera's
// combined view-projection matrix, against which meshes and players are culled.

#include <array>

#include "commonSrc/math/BoundingBox.h"
#include "commonSrc/math/BoundingSphere.h"
#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Plane.h"

/// Where a frustum sends its projection: OpenGL ES's matrix stack, connected by the renderer. The
/// maths library itself makes no GL calls; with nothing connected (tests, the content generator) a
/// frustum only keeps its own matrix.
class ProjectionStack {
public:
    ProjectionStack() = default;
    ProjectionStack(const ProjectionStack&) = delete;
    ProjectionStack& operator=(const ProjectionStack&) = delete;
    virtual ~ProjectionStack() = default;

    /// Selects the projection matrix and loads the identity (glMatrixMode(GL_PROJECTION), glLoadIdentity).
    virtual void LoadIdentityProjection() = 0;
    /// Multiplies `m` onto the current matrix (glMultMatrixx).
    virtual void MultiplyCurrent(const Matrix& m) = 0;
    /// Selects the model-view matrix and loads the identity (glMatrixMode(GL_MODELVIEW),
    /// glLoadIdentity); a camera then multiplies its view onto it. A stack that only keeps
    /// projections may leave it empty.
    virtual void LoadIdentityModelView() {}
};

/// The connected projection stack, or null. Borrowed: the connector keeps it alive.
[[nodiscard]] ProjectionStack* CurrentProjectionStack();
/// Connects `stack` (null disconnects). Rendering thread only.
void SetCurrentProjectionStack(ProjectionStack* stack);

/// Results of Frustum::ContainsBox.
enum BoxVisibility : int { BOX_OUTSIDE = 0, BOX_INSIDE = 1, BOX_INTERSECTING = 2 };
/// Results of Frustum::ContainsSphere; note that 1 means crossing here and inside for the box.
enum SphereVisibility : int { SPHERE_OUTSIDE = 0, SPHERE_CROSSING = 1, SPHERE_INSIDE = 2 };

/// Indices of Frustum::planes.
enum FrustumPlane : int {
    FRUSTUM_LEFT = 0,
    FRUSTUM_RIGHT,
    FRUSTUM_TOP,
    FRUSTUM_BOTTOM,
    FRUSTUM_NEAR,
    FRUSTUM_FAR,
    FRUSTUM_PLANE_COUNT
};

/// Owned by its camera. Building the projection also sends it to the connected ProjectionStack, so
/// those operations run on the rendering thread.
class Frustum {
public:
    /// The perspective projection (first member, returned by GetMatrix).
    Matrix projection{};
    /// Left, right, top, bottom, near, far; zero until ExtractPlane fills them.
    std::array<Plane, FRUSTUM_PLANE_COUNT> planes{};
    /// Vertical field of view, 16.16 degrees.
    Fixed fov = 0;
    /// Clip distances, 16.16.
    Fixed nearDistance = 0;
    Fixed farDistance = 0;

    /// Identity projection, zero planes.
    Frustum() = default;
    /// Stores fov, near and far, loads the identity projection and builds the perspective for a
    /// width × height view (16.16) with CreatePerspective. A zero height follows FixedDiv's rule.
    Frustum(Fixed width, Fixed height, Fixed fieldOfView, Fixed nearClip, Fixed farClip);

    [[nodiscard]] Matrix& GetMatrix() { return projection; }
    [[nodiscard]] const Matrix& GetMatrix() const { return projection; }

    /// Stores near and far, writes glFrustum's matrix for the six clip values (16.16) and multiplies
    /// it onto the current matrix. Equal left and right (or bottom and top, near and far) follow
    /// FixedDiv's zero-divisor rule.
    void CreatePerspective(Fixed left, Fixed right, Fixed bottom, Fixed top, Fixed nearClip, Fixed farClip);
    /// Takes the six planes from the rows of a combined matrix; with `normalise` each plane is then
    /// normalised, which the sphere test needs to compare distances in metres with a radius. The box
    /// test only reads signs and works either way.
    void ExtractPlane(const Matrix& m, bool normalise);
    /// BOX_OUTSIDE when all eight corners are behind one plane, BOX_INSIDE when no corner is behind
    /// any plane, else BOX_INTERSECTING. Corners on a plane are not behind it.
    [[nodiscard]] int ContainsBox(const BoundingBox& box) const;
    /// Plane by plane: SPHERE_OUTSIDE when the centre is further than the radius behind it,
    /// SPHERE_CROSSING at the first plane it straddles (the rest are not examined), else
    /// SPHERE_INSIDE. Meaningful in metres only for planes extracted with `normalise`.
    [[nodiscard]] int ContainsSphere(const BoundingSphere& sphere) const;
};
