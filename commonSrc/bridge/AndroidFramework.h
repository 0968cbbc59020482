#pragma once
// The host bridge: every call from the library to the Java host object, and the entry points'
// per-instance work.

#include <jni.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "commonSrc/resource/HostInterface.h"

class PCFrameWork;

/// Host event codes of `nativeHandleEvent`; other codes are ignored.
enum HostEventCode : int {
    kHostPointerDown = 0,
    kHostPointerUp = 1,
    kHostPointerDrag = 2,
    kHostKey = 4,
    kHostResume = 8,        ///< Resets the game clock after a pause.
    kHostSurfaceSize = 10,  ///< Width and height in pixels; 11 does the same.
    kHostSurfaceSizeToo = 11,
    kHostSurfaceCreated = 12,  ///< The GL surface, and with it every GL object, was re-created.
};

/// The key code of the host's back key in a `kHostKey` event.
inline constexpr int kHostBackKey = 13;

/// One per host instance; owns the frame driver, which owns the engine and the game.
///
/// Upcalls bound to the instance use the environment and host object of the entry-point call in
/// progress; between entry points they do nothing and answer their "missing" value, as they do when
/// the host lacks the method. The advertisement and browser upcalls get their environment from the
/// VM and call the host object through a global reference, with method ids looked up at creation.
/// A Java exception from any JNI call is cleared and the call treated as failed. Byte arrays from
/// the host are trusted for nothing: a null array ends a read, and no count copies past the array
/// or past the bytes wanted.
///
/// While an entry point runs, the bridge is the process's `CurrentHost()`. Only for the thread that
/// owns the GL context.
class AndroidFramework : public HostInterface {
public:
    /// Takes a global reference to the host object (released by `releaseHostObject`) and looks up
    /// the advertisement and browser methods on it; `vm` is the process's VM, or null when the
    /// library was not loaded through `JNI_OnLoad`. Seeds the system's 48-bit random generator from
    /// the time of day and creates the frame driver.
    AndroidFramework(JNIEnv* env, jobject hostObject, JavaVM* vm);
    ~AndroidFramework() override;

    /// Marks an entry-point call: stores its environment and host object and makes the bridge the
    /// current host, restoring what was there before when it ends.
    class EntryScope {
    public:
        EntryScope(AndroidFramework& bridge, JNIEnv* env, jobject object);
        EntryScope(const EntryScope&) = delete;
        EntryScope& operator=(const EntryScope&) = delete;
        ~EntryScope();

    private:
        AndroidFramework& bridge_;
        JNIEnv* previousEnv_ = nullptr;
        jobject previousObject_ = nullptr;
        HostInterface* previousHost_ = nullptr;
    };

    // The entry points' work; each runs inside an `EntryScope`.

    /// Sizes the resource buffer and starts the engine and the game. 1, or 0 when the engine could
    /// not start.
    int init(JNIEnv* env, jobject object);
    /// One frame at host time `timeMs`; nothing once the program has completed. Returns 1.
    int loop(JNIEnv* env, jobject object, std::int64_t timeMs);
    /// One host event (see `HostEventCode`). Returns 1.
    int handleEvent(JNIEnv* env, jobject object, int code, int a, int b);
    /// Releases the game and the engine. Returns 1.
    int free(JNIEnv* env, jobject object);
    /// Deletes the global reference to the host object; call last, with a valid environment.
    void releaseHostObject(JNIEnv* env);
    /// Whether the host object could be referenced.
    [[nodiscard]] bool hasHostObject() const { return hostObject_ != nullptr; }

    void setRecentENV(JNIEnv* env) { recentEnv = env; }
    void setRecentJObject(jobject object) { recentObject = object; }
    [[nodiscard]] JNIEnv* getRecentENV() const { return recentEnv; }
    [[nodiscard]] jobject getRecentJObject() const { return recentObject; }
    [[nodiscard]] PCFrameWork* getPCFramework() const { return frameWork.get(); }

    // HostInterface.
    int getResourceLoaderBufferSize() override;
    bool selectResourceLoader(const char* name) override;
    bool resetResource() override;
    bool skipResourceBytes(int count) override;
    int readFromResource(std::uint8_t* dest, int length) override;
    int fopen(const char* name, int mode) override;
    void fclose(int handle) override;
    int fseek(int handle, int offset, int whence) override;
    int fread(int handle, char* dest, int length) override;
    int fwrite(int handle, const char* src, int length) override;
    int LoadSound(const char* name, bool loop) override;
    void PlaySound(int id) override;
    void PauseSound(int id) override;
    void StopSound(int id) override;
    void ReleaseSound(int id) override;
    void PauseAllSounds() override;
    void ResumeAllSounds() override;
    void StopAllSounds() override;
    /// Marks the program completed, then tells the host.
    void notifyCompletion() override;
    void enableADScreen() override;
    void openLinkInBrowser(const char* url) override;

    // Host operations that nothing in the game uses.

    /// The host's size of its current resource; 0 when it lacks the method.
    int getResourceSize();
    /// One framed block of at most `count` bytes (and at most the resource buffer) copied into the
    /// resource buffer; the bytes copied, empty at the end or on failure.
    std::span<const std::uint8_t> readFromResource(int count);
    std::span<const std::uint8_t> readFromResource(int a, int b);
    void enableIAD();
    void disableIAD();
    void showIngameAD();
    void hideIngameAD();
    /// The whole of the named host file in `data`; false, with `data` empty, when there is none.
    bool readFile(const char* name, std::vector<std::uint8_t>& data);

    /// The resource buffer is never made larger than this, whatever the host reports.
    static constexpr std::int32_t kMaxResourceBufferSize = 16 * 1024 * 1024;
    /// A one-second window of frame counting, in host milliseconds.
    static constexpr std::uint64_t kFrameWindowMs = 1000;

    std::int32_t framesThisSecond = 0;  ///< Frames counted since `secondStartMs`.
    std::int32_t framesLastSecond = 0;  ///< Frames of the previous one-second window.
    std::uint64_t secondStartMs = 0;    ///< Host time at which the current window began.
    JNIEnv* recentEnv = nullptr;        ///< The entry-point call in progress; null between calls.
    jobject recentObject = nullptr;
    std::vector<std::uint8_t> resourceBuffer;  ///< Sized by `init` from the host's block size.
    std::int32_t resourceBufferSize = 0;       ///< The size the host reported, cut to the limit.
    std::unique_ptr<PCFrameWork> frameWork;
    bool completed = false;  ///< The program has asked the host to end; frames do nothing more.

private:
    void CountFrame(std::uint64_t timeMs);
    void DeliverTouch(int action, int a, int b);
    void ResetGameClock();

    /// A method of the current host object, with the environment to call it with; `id` is null when
    /// there is no entry point in progress or the host lacks the method.
    struct Bound {
        JNIEnv* env = nullptr;
        jobject object = nullptr;
        jmethodID id = nullptr;
    };
    [[nodiscard]] Bound Bind(const char* name, const char* signature) const;
    /// Calls a bound method; the missing value when it cannot.
    int CallInt(const char* name, const char* signature, const jvalue* args, int missing);
    bool CallBoolean(const char* name, const char* signature, const jvalue* args, bool missing);
    void CallVoid(const char* name, const char* signature, const jvalue* args);
    /// A cached method on the host object, from a VM environment.
    void CallCached(jmethodID method, const char* text);
    /// Reads framed blocks from `name` until `length` bytes have come or a block ends the read; the
    /// host is asked for the bytes still wanted, after the optional leading handle argument.
    int ReadFramed(const char* name, const char* signature, const int* handle, std::uint8_t* dest,
                   int length);

    JavaVM* vm_ = nullptr;
    jobject hostObject_ = nullptr;  ///< Global reference.
    jmethodID enableADScreen_ = nullptr;
    jmethodID showIngameAD_ = nullptr;
    jmethodID hideIngameAD_ = nullptr;
    jmethodID openLinkInBrowser_ = nullptr;
};
