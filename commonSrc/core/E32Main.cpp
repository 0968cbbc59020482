/*
 * Takes a frame driver on the stack through Init, Loop and Free.
 */
#include "commonSrc/core/E32Main.h"

#include "commonSrc/core/PCFrameWork.h"

int E32Main() {
    PCFrameWork frameWork;
    frameWork.Init();
    frameWork.Loop();
    frameWork.Free();
    return 0;
}
