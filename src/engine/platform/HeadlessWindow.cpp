/*
 * Implements the windowless target. With pixels it keeps a software-rendered surface; without them
 * it uses a device that only records sizes. It has no events, and waiting is a plain sleep.
 * Construction turns message boxes off. The device is made lazily on the first CreateRenderDevice
 * call and reused afterwards.
 */
#include "engine/platform/HeadlessWindow.h"

#include "engine/platform/MessageBox.h"
#include "engine/platform/NullRenderDevice.h"
#include "engine/platform/SdlRenderDevice.h"

#include <SDL.h>

#include <chrono>
#include <thread>

THeadlessWindow::THeadlessWindow(bool pixels) : FPixels(pixels) {
    SetMessageBoxesHeadless(true);
    if (!pixels) return;
    // No alpha channel: the software rasterizer blends only into a target without one.
    FSurface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
}

THeadlessWindow::~THeadlessWindow() {
    // The devices go first, before the surface they were made for is freed.
    FDevice.reset();
    FNullDevice.reset();
    if (FSurface) SDL_FreeSurface(FSurface);
}

IRenderDevice* THeadlessWindow::CreateRenderDevice(bool) {
    if (!FPixels) {
        if (!FNullDevice) FNullDevice = std::make_unique<TNullRenderDevice>();
        return FNullDevice.get();
    }
    if (!FDevice && FSurface) {
        SDL_Surface* surface = FSurface;
        FDevice =
            std::make_unique<TSdlRenderDevice>([surface] { return SDL_CreateSoftwareRenderer(surface); });
        // A device that failed to build is dropped, so this call returns nullptr and the next call
        // tries again.
        if (!FDevice->Valid()) FDevice.reset();
    }
    return FDevice.get();
}

void THeadlessWindow::WaitEvent(int64_t timeoutMicroseconds) {
    if (timeoutMicroseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(timeoutMicroseconds));
}
