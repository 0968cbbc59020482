#pragma once
// Everything the library asks of the program that hosts it: packaged resources, files, sounds, the
// browser and ending the program. The JNI bridge implements it over the Java host; the in-process
// test host and the content generator can supply their own. Every call happens on the host's thread,
// inside one of the library's entry points.

#include <cstdint>

class HostInterface {
public:
    HostInterface() = default;
    HostInterface(const HostInterface&) = delete;
    HostInterface& operator=(const HostInterface&) = delete;
    virtual ~HostInterface() = default;

    // Resources: one current archive stream, chosen by name.

    /// The largest block the host's resource loader returns at once.
    virtual int getResourceLoaderBufferSize() = 0;
    /// Makes the named archive the current stream, rewound. False for a null, empty or unknown name.
    virtual bool selectResourceLoader(const char* name) = 0;
    /// Rewinds the current stream.
    virtual bool resetResource() = 0;
    /// Advances the current stream by `count` bytes.
    virtual bool skipResourceBytes(int count) = 0;
    /// Copies up to `length` bytes from the current stream; returns the count copied (short at the end).
    virtual int readFromResource(std::uint8_t* dest, int length) = 0;

    // Files. Handles are the host's handle plus one, so 0 always means no file.

    /// Opens `name` with host mode 1 (read), 2 (create and truncate) or 4; returns a handle or 0.
    virtual int fopen(const char* name, int mode) = 0;
    virtual void fclose(int handle) = 0;
    /// Moves the position; `whence` is the host's code (0 start, 1 current, 2 end). Returns the host's
    /// result.
    virtual int fseek(int handle, int offset, int whence) = 0;
    /// Reads up to `length` bytes; returns the count, 0 at the end or on failure.
    virtual int fread(int handle, char* dest, int length) = 0;
    /// Writes `length` bytes; returns the host's count, -1 when it cannot.
    virtual int fwrite(int handle, const char* src, int length) = 0;

    // Sounds, by the id that LoadSound returns (-1 when it cannot load).

    virtual int LoadSound(const char* name, bool loop) = 0;
    virtual void PlaySound(int id) = 0;
    virtual void PauseSound(int id) = 0;
    virtual void StopSound(int id) = 0;
    virtual void ReleaseSound(int id) = 0;
    virtual void PauseAllSounds() = 0;
    virtual void ResumeAllSounds() = 0;
    virtual void StopAllSounds() = 0;

    // The rest of the host.

    /// Tells the host that the program has finished.
    virtual void notifyCompletion() = 0;
    /// Shows the host's advertisement screen.
    virtual void enableADScreen() = 0;
    /// Opens an http or https address in the browser.
    virtual void openLinkInBrowser(const char* url) = 0;
};

/// The host of this process, or null before the bridge (or a test) has installed one. Borrowed.
HostInterface* CurrentHost();
/// Installs the host; null uninstalls it.
void SetCurrentHost(HostInterface* host);
