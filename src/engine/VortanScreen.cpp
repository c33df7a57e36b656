#include "engine/VortanScreen.h"

#include "engine/platform/RenderDevice.h"

// Minimal pass-through until the full device handling lands.
TVortanScreen::TVortanScreen() = default;
TVortanScreen::~TVortanScreen() = default;
void TVortanScreen::SetRed(uint8_t v) {
    FRed = v;
}
void TVortanScreen::SetGreen(uint8_t v) {
    FGreen = v;
}
void TVortanScreen::SetBlue(uint8_t v) {
    FBlue = v;
}
void TVortanScreen::SetAlpha(uint8_t v) {
    FAlpha = v;
}
void TVortanScreen::SetBpp(int v) {
    FBpp = v == 32 ? 32 : 16;
}
void TVortanScreen::SetFrequency(unsigned v) {
    FFrequency = v;
}
void TVortanScreen::BindDevice(IRenderDevice* device) {
    FDevice = device;
}
int TVortanScreen::Initialize() {
    FReady = FDevice != nullptr;
    return FReady ? 0 : 1;
}
bool TVortanScreen::IsReady() const {
    return FReady;
}
void TVortanScreen::SetSmoothFilter(bool smooth) {
    FSmooth = smooth;
}
void TVortanScreen::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (FDevice) FDevice->Clear(r, g, b, a);
}
void TVortanScreen::BeginFrame() {
    FSceneBegun = FReady;
}
void TVortanScreen::EndFrame() {
    if (FSceneBegun && FDevice) FDevice->Present();
    FSceneBegun = false;
}
int TVortanScreen::ResetDevice() {
    return FDevice ? 0 : 1;
}
void TVortanScreen::SetBlendMode(int mode) {
    if (mode != -1) FBlendMode = mode;
}
void TVortanScreen::DrawQuad(const TVertex v[4]) {
    if (FDevice) FDevice->DrawQuad(FTexture, v, FBlendMode, FSmooth);
}
void TVortanScreen::SetClipRect(const TRect& r) {
    FClipStack.push_back(r);
    if (FDevice) FDevice->SetClip(&r);
}
void TVortanScreen::RestoreClipRect() {
    if (!FClipStack.empty()) FClipStack.pop_back();
    if (FDevice) FDevice->SetClip(FClipStack.empty() ? nullptr : &FClipStack.back());
}
void TVortanScreen::ReleaseDevice() {
    FReady = false;
}
TTextureId TVortanScreen::CreateTexture(const TPixelImage& image) {
    return FDevice ? FDevice->CreateTexture(image) : 0;
}
void TVortanScreen::DestroyTexture(TTextureId id) {
    if (FDevice && id) FDevice->DestroyTexture(id);
}
void TVortanScreen::SetTexture(TTextureId id) {
    FTexture = id;
}
void TVortanScreen::TextureSize(TTextureId id, int& w, int& h) const {
    w = h = 2;
    if (FDevice && id) FDevice->TextureSize(id, w, h);
}
