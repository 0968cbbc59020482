/*
 * Loads a model and two textures through a file-reading callback and draws the model with
 * per-pixel dot3 lighting in fixed-function OpenGL ES. Event 0 leads through BumpDemo_InitAppData
 * to InitScene, which parses the model, makes the textures and the vertex buffer and sets the
 * view; Render may then be called for each frame. The initialised flag is set only after all of
 * this succeeds, and Draw does nothing without it. Each frame recomputes the light as vertex
 * colours, which stay in client memory while the other attributes come from the buffer.
 */
#include "commonSrc/extras/BumpDemo.h"

#include <GLES/gl.h>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "commonSrc/core/AndroidLog.h"
#include "commonSrc/extras/DemoTga.h"
#include "commonSrc/extras/TangentSpace.h"

namespace bump_demo {

namespace {

constexpr const char* kLogTag = "BumpDemo";

// The view: a frustum of the 480 x 320 screen's shape from 1 to 100 units, the model 5 units
// in front of the eye, tilted toward it.
constexpr Fixed kFrustumHalfWidth = kFixedOne * 6 / 10;
// 0.4 against a half width of 0.6 keeps the 3:2 shape of 480 x 320.
constexpr Fixed kFrustumHalfHeight = kFixedOne * 4 / 10;
constexpr Fixed kNear = kFixedOne;
constexpr Fixed kFar = 100 * kFixedOne;
constexpr Fixed kModelDistance = 5 * kFixedOne;
constexpr Fixed kTilt = 30 * kFixedOne;
constexpr std::array<Fixed, 4> kClearColour{kFixedOne / 10, kFixedOne / 10, kFixedOne / 5, kFixedOne};

/// One vertex of the vertex buffer.
struct BufferVertex {
    std::array<Fixed, 3> position{};
    std::array<Fixed, 3> normal{};
    std::array<Fixed, 2> texCoord{};
};
// Eight 4-byte values with no padding; the stride and the attribute offsets handed to GL rest on
// this layout.
static_assert(sizeof(BufferVertex) == 32);
constexpr auto kStride = static_cast<GLsizei>(sizeof(BufferVertex));

/// A byte offset into the bound buffer, as GL's pointer arguments take it.
const void* BufferOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

// GL keeps errors until they are read, so old ones are drained first; a later glGetError then
// speaks only for the calls in between.
void ClearGlErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

bool Fail(const char* what) {
    AndroidLogPrint(kAndroidLogError, kLogTag, "Dot3: %s", what);
    return false;
}

// Interleaves the attributes into one buffer. Normals and first texture coordinates must have an
// entry for each vertex, which InitScene checks before calling.
bool CreateVertexBuffer(TBumpDemo* app) {
    const Model& model = app->model;
    std::vector<BufferVertex> vertices(static_cast<std::size_t>(model.vertexCount));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const TVector& p = model.positions[i];
        const TVector& n = model.normals[i];
        vertices[i] =
            BufferVertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {model.texCoords0[i].u, model.texCoords0[i].v}};
    }
    ClearGlErrors();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // Stored before the upload is checked, so that FreeScene can delete the buffer when the upload
    // fails.
    app->vertexBuffer = buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BufferVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return buffer != 0 && glGetError() == GL_NO_ERROR;
}

void SetUpView() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustumx(-kFrustumHalfWidth, kFrustumHalfWidth, -kFrustumHalfHeight, kFrustumHalfHeight, kNear, kFar);
    glClearColorx(kClearColour[0], kClearColour[1], kClearColour[2], kClearColour[3]);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // GL applies the last matrix first: the model is tilted about its own origin, then moved away
    // from the eye. Draw builds on the matrix left here.
    glTranslatex(0, 0, -kModelDistance);
    glRotatex(kTilt, kFixedOne, 0, 0);
}

/// Unit 0: the normal map dotted with the light colours; unit 1: times the colour map.
void SetUpCombiners(const TBumpDemo* app) {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, app->bumpMap);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    // Dot3 reads each colour component as a signed value and yields 4 * the sum of (a - 0.5) * (b
    // - 0.5). Where normal and light both point along z, x and y are near 0.5 and z is 1, giving 4
    // * 0.25 = 1, full brightness.
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_DOT3_RGB);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SRC1_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
    glActiveTexture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, app->baseMap);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void ResetCombiners() {
    glActiveTexture(GL_TEXTURE1);
    glDisable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void SetArrays(const TBumpDemo* app, bool enable) {
    const auto state = enable ? glEnableClientState : glDisableClientState;
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
        glClientActiveTexture(unit);
        state(GL_TEXTURE_COORD_ARRAY);
    }
    glClientActiveTexture(GL_TEXTURE0);
    state(GL_VERTEX_ARRAY);
    state(GL_NORMAL_ARRAY);
    state(GL_COLOR_ARRAY);
    if (!enable) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, app->vertexBuffer);
    glVertexPointer(3, GL_FIXED, kStride, BufferOffset(offsetof(BufferVertex, position)));
    glNormalPointer(GL_FIXED, kStride, BufferOffset(offsetof(BufferVertex, normal)));
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
        glClientActiveTexture(unit);
        glTexCoordPointer(2, GL_FIXED, kStride, BufferOffset(offsetof(BufferVertex, texCoord)));
    }
    glClientActiveTexture(GL_TEXTURE0);
    // With no buffer bound, the colour pointer is taken as a client address; the pointers set
    // above keep the buffer they were given.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, app->lightColours.data());
}

}  // namespace

std::unique_ptr<TBumpDemo> getBumpDemoApp(WholeFileReader reader) {
    auto app = std::make_unique<TBumpDemo>();
    app->readFile = std::move(reader);
    return app;
}

bool BumpDemo_HandleEvent(TBumpDemo* app, int event, int /*first*/, int /*second*/) {
    if (app == nullptr || event < kBumpDemoStart || event > kBumpDemoLastEvent) {
        return false;
    }
    return event == kBumpDemoStart ? BumpDemo_InitAppData(app) : true;
}

bool BumpDemo_InitAppData(TBumpDemo* app) {
    if (app == nullptr) {
        return false;
    }
    BumpDemo_FreeAppData(app);
    if (!InitGLSurface(app)) {
        return Fail("InitGLSurface failed");
    }
    if (!InitGLExtensions(app)) {
        return Fail("InitGLExtensions failed");
    }
    if (!InitScene(app)) {
        return Fail("InitScene failed");
    }
    app->initialised = true;
    return true;
}

bool InitGLSurface(TBumpDemo* /*app*/) { return true; }

bool InitGLExtensions(TBumpDemo* /*app*/) { return true; }

bool InitScene(TBumpDemo* app) {
    if (!LoadModelFile(app, kModelFile)) {
        return false;
    }
    Model& model = app->model;
    const auto vertices = static_cast<std::size_t>(model.vertexCount);
    // Tangents from the file are used when complete; otherwise they are derived, and only once
    // normals and texture coordinates are known to match the vertex count.
    const bool drawable = model.normals.size() == vertices && model.texCoords0.size() == vertices &&
                          ((model.tangents.size() == vertices && model.binormals.size() == vertices) ||
                           BuildTangentFrame(model));
    // Each step runs only if the one before gave something, so a failure in this chain ends as
    // bumpMap == 0 and one test covers it.
    app->baseMap = drawable ? LoadTgaTexture(app, kBaseMapFile) : 0;
    app->bumpMap = app->baseMap != 0 ? LoadTgaTexture(app, kBumpMapFile) : 0;
    if (app->bumpMap == 0 || !CreateVertexBuffer(app)) {
        FreeScene(app);
        return false;
    }
    SetUpView();
    return true;
}

std::uint32_t LoadTgaTexture(TBumpDemo* app, const char* name) {
    std::vector<std::uint8_t> file;
    if (app == nullptr || !app->readFile || !app->readFile(name, file)) {
        return 0;
    }
    const std::optional<DemoPicture> picture = DecodeDemoTga(file);
    if (!picture) {
        return 0;
    }
    ClearGlErrors();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // No mipmaps are uploaded, and GL's default minifying filter would leave the texture
    // incomplete without them.
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    const GLenum format = picture->bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
    // Rows are passed without padding: 5 RGB pixels take 15 bytes, where the default alignment of
    // 4 would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), picture->width, picture->height, 0, format,
                 GL_UNSIGNED_BYTE, picture->pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        std::uint32_t failed = texture;
        FreeTexture(failed);
        return 0;
    }
    return texture;
}

bool LoadModelFile(TBumpDemo* app, const char* name) {
    // Emptied before any check, so each failing path leaves no model behind; FreeModel accepts
    // null.
    FreeModel(app);
    std::vector<std::uint8_t> file;
    if (app == nullptr || !app->readFile || !app->readFile(name, file)) {
        return false;
    }
    std::optional<Model> model = ParseModelFile(file);
    if (!model) {
        return false;
    }
    app->model = std::move(*model);
    return true;
}

void Draw(TBumpDemo* app) {
    if (app == nullptr || !app->initialised) {
        return;
    }
    // Has to run before SetArrays, which takes the address of lightColours; filling the vector
    // afterwards could move its storage.
    ComputeTangentSpaceLightVector(app->model, app->light, app->lightColours);
    SetArrays(app, true);
    SetUpCombiners(app);
    // With lighting on, GL would put its own result in place of the vertex colours that carry the
    // light direction.
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    for (const DrawElement& element : app->model.elements) {
        // An element's matrix is multiplied onto the shared view and dropped afterwards, so it
        // never reaches the next element.
        glPushMatrix();
        if (element.hasMatrix) {
            glMultMatrixx(element.matrix.data());
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(element.indices.size()), GL_UNSIGNED_SHORT,
                       element.indices.data());
        glPopMatrix();
    }
    ResetCombiners();
    SetArrays(app, false);
}

void Render(TBumpDemo* app) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Draw(app);
}

// The light colours go too, as they were computed for the vertices of this model.
void FreeModel(TBumpDemo* app) {
    if (app != nullptr) {
        app->model = Model{};
        app->lightColours.clear();
    }
}

// Zeroing the caller's variable makes a second call do nothing.
void FreeTexture(std::uint32_t& texture) {
    if (texture != 0) {
        const GLuint name = texture;
        glDeleteTextures(1, &name);
    }
    texture = 0;
}

void FreeGeneralVBO(TBumpDemo* app) {
    if (app != nullptr && app->vertexBuffer != 0) {
        const GLuint name = app->vertexBuffer;
        glDeleteBuffers(1, &name);
        app->vertexBuffer = 0;
    }
}

void FreeScene(TBumpDemo* app) {
    if (app == nullptr) {
        return;
    }
    FreeModel(app);
    FreeTexture(app->baseMap);
    FreeTexture(app->bumpMap);
    FreeGeneralVBO(app);
}

void BumpDemo_FreeAppData(TBumpDemo* app) {
    if (app != nullptr) {
        FreeScene(app);
        // Draw tests this flag, so it stops drawing once the scene is gone.
        app->initialised = false;
    }
}

}  // namespace bump_demo
