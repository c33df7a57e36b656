/*
 * Records each draw operation as one TDrawCall in Calls, in call order, and forwards it to the
 * base image list only when Forward is set. Every overload builds its record through MakeCall,
 * filling the values its operation lacks with neutral ones, then adds the fields only some
 * operations have: a source rectangle for DrawPart and DrawClipped and the smooth flag for the two
 * smooth draws. The query methods read Calls by image name, and the pattern-size overrides answer
 * sizes a test set before asking the base list.
 */
#include "engine/RecordingImageList.h"

namespace {

// Copies every argument into a fresh call; the fields not set here (HasSource, Source, Smooth)
// keep their defaults, which the callers that need them overwrite.
TDrawCall MakeCall(TDrawKind kind, const std::string& name, float X, float Y, float Angle, float PivotX,
                   float PivotY, float ScaleX, float ScaleY, uint32_t c1, uint32_t c2, uint32_t c3,
                   uint32_t c4, bool flipVertical, bool flipHorizontal, int patternIndex, int blendMode) {
    TDrawCall c;
    c.Kind = kind;
    c.Name = name;
    c.X = X, c.Y = Y, c.Angle = Angle, c.PivotX = PivotX, c.PivotY = PivotY, c.ScaleX = ScaleX,
    c.ScaleY = ScaleY;
    // One colour per corner; the single-colour operations pass the same value four times, so
    // Color() and Alpha() read the first corner for any kind.
    c.Colors[0] = c1, c.Colors[1] = c2, c.Colors[2] = c3, c.Colors[3] = c4;
    c.FlipVertical = flipVertical;
    c.FlipHorizontal = flipHorizontal;
    c.PatternIndex = patternIndex;
    c.BlendMode = blendMode;
    return c;
}

} // namespace

// Returns copies, so the result stays valid whatever later happens to Calls.
std::vector<TDrawCall> TRecordingImageList::CallsOf(const std::string& name) const {
    std::vector<TDrawCall> out;
    for (const auto& c : Calls)
        if (c.Name == name) out.push_back(c);
    return out;
}

int TRecordingImageList::CountOf(const std::string& name) const {
    int n = 0;
    // The comparison is a bool, adding 1 for each call of the image.
    for (const auto& c : Calls) n += c.Name == name;
    return n;
}

const TDrawCall* TRecordingImageList::LastOf(const std::string& name) const {
    // Walks from the end so the latest call is found first. The pointer refers into Calls and
    // holds only until Calls next grows or is cleared.
    for (auto it = Calls.rbegin(); it != Calls.rend(); ++it)
        if (it->Name == name) return &*it;
    return nullptr;
}

std::vector<std::string> TRecordingImageList::Names() const {
    std::vector<std::string> out;
    // One name per call, so an image drawn twice appears twice.
    out.reserve(Calls.size());
    for (const auto& c : Calls) out.push_back(c.Name);
    return out;
}

void TRecordingImageList::SetPatternSize(const std::string& name, int width, int height) {
    // A second call for the same name replaces the earlier size.
    FPatternSizes[name] = {width, height};
}

int TRecordingImageList::PatternWidth(const std::string& name, int defaultWidth) const {
    auto it = FPatternSizes.find(name);
    // A size set by SetPatternSize wins; otherwise the base list answers, with the default it is
    // given.
    return it != FPatternSizes.end() ? it->second.first : TVortanImageList::PatternWidth(name, defaultWidth);
}

int TRecordingImageList::PatternHeight(const std::string& name, int defaultHeight) const {
    auto it = FPatternSizes.find(name);
    return it != FPatternSizes.end() ? it->second.second
                                     : TVortanImageList::PatternHeight(name, defaultHeight);
}

void TRecordingImageList::Draw(const std::string& name, float X, float Y, int PatternIndex) {
    // Draw has no tint, so it is recorded as opaque white with angle 0, pivot (0, 0), scale 1 and
    // blend mode 0.
    const uint32_t w = 0xFFFFFFFF;
    Calls.push_back(MakeCall(dkDraw, name, X, Y, 0, 0, 0, 1, 1, w, w, w, w, false, false, PatternIndex, 0));
    // Recorded before forwarding, so the record exists whether Forward is on or off.
    if (Forward) TVortanImageList::Draw(name, X, Y, PatternIndex);
}

void TRecordingImageList::DrawRGBA(const std::string& name, float X, float Y, float Angle, float PivotX,
                                   float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                                   uint8_t Blue, uint8_t Alpha, int PatternIndex, int BlendMode) {
    // Packs the bytes as ARGB; for example alpha 128 with red 255 and no green or blue gives
    // 0x80FF0000.
    const uint32_t c = ARGB(Alpha, Red, Green, Blue);
    Calls.push_back(MakeCall(dkDrawRGBA, name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, c, c, c, c, false,
                             false, PatternIndex, BlendMode));
    if (Forward)
        TVortanImageList::DrawRGBA(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue, Alpha,
                                   PatternIndex, BlendMode);
}

void TRecordingImageList::DrawColor(const std::string& name, float X, float Y, float Angle, float PivotX,
                                    float PivotY, float ScaleX, float ScaleY, uint32_t Color,
                                    bool FlipVertical, bool FlipHorizontal, int PatternIndex, int BlendMode) {
    // The one colour fills all four corners, so a check of Colors[1..3] sees the same value.
    Calls.push_back(MakeCall(dkDrawColor, name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Color, Color,
                             Color, Color, FlipVertical, FlipHorizontal, PatternIndex, BlendMode));
    if (Forward)
        TVortanImageList::DrawColor(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Color, FlipVertical,
                                    FlipHorizontal, PatternIndex, BlendMode);
}

void TRecordingImageList::DrawCorners(const std::string& name, float X, float Y, float Angle, float PivotX,
                                      float PivotY, float ScaleX, float ScaleY, uint32_t Color1,
                                      uint32_t Color2, uint32_t Color3, uint32_t Color4, bool FlipVertical,
                                      bool FlipHorizontal, int PatternIndex, int BlendMode) {
    // The only operation recorded with four independent corner colours, kept in the order given.
    Calls.push_back(MakeCall(dkDrawCorners, name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Color1, Color2,
                             Color3, Color4, FlipVertical, FlipHorizontal, PatternIndex, BlendMode));
    if (Forward)
        TVortanImageList::DrawCorners(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Color1, Color2,
                                      Color3, Color4, FlipVertical, FlipHorizontal, PatternIndex, BlendMode);
}

void TRecordingImageList::DrawPart(const std::string& name, const TRect& SourceRect, float X, float Y,
                                   float Angle, float PivotX, float PivotY, float ScaleX, float ScaleY,
                                   uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha, bool FlipVertical,
                                   bool FlipHorizontal, int BlendMode) {
    const uint32_t c = ARGB(Alpha, Red, Green, Blue);
    // DrawPart takes no pattern index, so -1 is recorded and the source rectangle is stored
    // instead.
    TDrawCall call = MakeCall(dkDrawPart, name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, c, c, c, c,
                              FlipVertical, FlipHorizontal, -1, BlendMode);
    call.HasSource = true;
    call.Source = SourceRect;
    Calls.push_back(call);
    if (Forward)
        TVortanImageList::DrawPart(name, SourceRect, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green,
                                   Blue, Alpha, FlipVertical, FlipHorizontal, BlendMode);
}

void TRecordingImageList::DrawClipped(const std::string& name, const TRect& SourceRect, float X, float Y) {
    const uint32_t w = 0xFFFFFFFF;
    // Like Draw, recorded untinted and unscaled, with pattern -1 and the source rectangle set
    // below.
    TDrawCall call = MakeCall(dkDrawClipped, name, X, Y, 0, 0, 0, 1, 1, w, w, w, w, false, false, -1, 0);
    call.HasSource = true;
    call.Source = SourceRect;
    Calls.push_back(call);
    if (Forward) TVortanImageList::DrawClipped(name, SourceRect, X, Y);
}

void TRecordingImageList::DrawSmooth(const std::string& name, float X, float Y, float Angle, float PivotX,
                                     float PivotY, float ScaleX, float ScaleY, uint8_t Red, uint8_t Green,
                                     uint8_t Blue, uint8_t Alpha, int PatternIndex) {
    const uint32_t c = ARGB(Alpha, Red, Green, Blue);
    TDrawCall call = MakeCall(dkDrawSmooth, name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, c, c, c, c,
                              false, false, PatternIndex, 0);
    // Marks linear filtering; the colour bytes are packed as in DrawRGBA and the blend mode
    // recorded as 0, since DrawSmooth takes none.
    call.Smooth = true;
    Calls.push_back(call);
    if (Forward)
        TVortanImageList::DrawSmooth(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue,
                                     Alpha, PatternIndex);
}

void TRecordingImageList::DrawSmoothBlend(const std::string& name, float X, float Y, float Angle,
                                          float PivotX, float PivotY, float ScaleX, float ScaleY, uint8_t Red,
                                          uint8_t Green, uint8_t Blue, uint8_t Alpha, int PatternIndex,
                                          int BlendMode) {
    const uint32_t c = ARGB(Alpha, Red, Green, Blue);
    TDrawCall call = MakeCall(dkDrawSmoothBlend, name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, c, c, c,
                              c, false, false, PatternIndex, BlendMode);
    // Same as DrawSmooth but with its blend mode kept.
    call.Smooth = true;
    Calls.push_back(call);
    if (Forward)
        TVortanImageList::DrawSmoothBlend(name, X, Y, Angle, PivotX, PivotY, ScaleX, ScaleY, Red, Green, Blue,
                                          Alpha, PatternIndex, BlendMode);
}
