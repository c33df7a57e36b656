#pragma once
// The character kit: one painter for every person of the game (the heroine Quenna, the florist, the
// fairy Vevu and whoever else a picture needs), so that a figure looks the same at 40 px on the
// results window, at 130 px in the garden and at 300 px on the splash screen.
//
// A painted figure is described by four plain values:
//   TLook   who it is: build (proportions), skin, eyes, hair style and colours, outfit, wings and
//           accessories. Quenna(), Florist() and Vevu() give the cast.
//   TPose   what the body does: lean, head tilt and turn, shoulder and elbow angles, hand shapes,
//           hip and knee angles, hovering, hair and skirt swing, the wing beat. Named poses come from
//           Pose(...); every field can be changed afterwards, so animation frames are data.
//   TFace   the expression: eyes (open, half, closed, happy arcs, wink), gaze, brows, mouth, blush.
//           Expression(...) gives the usual ones.
//   TProps  what the hands hold (a flower, a wand, a watering can, a basket) and which parts are
//           left out because another picture supplies them (the splash heroine's swinging ponytail).
//
// DrawFigure(cr, look, pose, face, props, x, y, height) paints the figure with the point between its
// soles at (x, y) and the top of its hair about `height` px above (a hovering figure's toes point
// down from there). Outline width and detail follow the size in pixels: strand lines, dress folds
// and prints appear only where they can be seen, and the eyes simplify at small sizes.
// FigureInk(...) measures the painted box (for fitting a figure into a sprite cell with its 1-px
// transparent border); DrawFigureFitted(...) scales and places a figure to fill a box.
// DrawPonytail(...) paints a look's ponytail alone, for sheets that swing it separately.
//
// Angles are in degrees. Arms and legs are measured from hanging straight down, positive away from
// the body (an arm at 90 points sideways, at 170 straight up); the elbow and knee bends add to that
// (a negative elbow folds the forearm back across the body). "Left" and "right" are the viewer's.

#include "core/Style.h"

#include <cstdint>
#include <vector>

namespace charkit {

enum THairStyle { hsPonytail, hsBob, hsBun };
enum TOutfitKind { okSundress, okPetalDress, okApronDress };
enum TSleeves { slNone, slPuff, slPetal };
enum TWings { wgNone, wgButterfly, wgLeaf };
enum TEars { erRound, erPointed };
enum THand { hdRelaxed, hdOpen, hdHold, hdFist };
enum TProp { prNone, prFlower, prWand, prWateringCan, prBasket };

// Proportions in body units (a standing figure is about 90 units from soles to hair top).
struct TBuild {
    double HeadR = 17;      // head radius
    double NeckLen = 4;     // shoulder line to chin
    double TorsoLen = 15;   // shoulder line to waist
    double HipDrop = 6;     // waist to hip joints
    double LegLen = 27;     // hip joints to soles
    double ShoulderW = 7.6; // half width at the shoulders
    double WaistW = 4.6;
    double HipW = 3.0; // half distance between the hip joints
    double UpperArm = 10, LowerArm = 9;
    double ArmW = 1.9; // half thickness of the arm at the shoulder
    double LegW = 2.7; // half thickness of the thigh
    double HandR = 2.9;
    double FootLen = 6;
};

struct TLook {
    TBuild Build;
    TColor Skin = Hex(0xFFDCC0);
    TColor Eyes = Hex(0x4E8A3A); // iris
    TEars Ears = erRound;
    THairStyle Hair = hsPonytail;
    TColor HairColor = Hex(0xB5532B);
    double FringeSweep = 0.0; // -1..1: the fringe parts to the left or right
    TOutfitKind Outfit = okSundress;
    TColor Dress = Hex(0x46B852);
    TColor DressTrim = Pal::Cream; // neckline and hem trim
    TColor Sash = Hex(0xFFC93A);
    TColor Apron = Pal::Cream;
    bool FlowerPrint = false;
    TSleeves Sleeves = slPuff;
    TColor SleeveColor = Hex(0x5CC65A);
    TColor Shoes = Hex(0xF06A3A);
    TWings Wings = wgNone;
    TColor WingTint = Hex(0x8FE8FF);
    TColor WingTint2 = Hex(0xFFB0E0);
    double WingSpan = 1.0;
    TColor Flower = Hex(0xFF5C8A); // the flower worn in the hair (alpha 0: none)
    bool LeafCrown = false;
};

struct TArm {
    double Shoulder = 12; // degrees from hanging down, positive away from the body
    double Elbow = 8;     // added for the forearm
    THand Hand = hdRelaxed;
};

struct TPose {
    double Lean = 0;             // the whole body about the hips, positive clockwise
    double HeadTilt = 0;         // the head about the neck, positive clockwise
    double HeadTurn = 0;         // -1..1: the face turns towards the viewer's left or right
    TArm Left, Right;            // the viewer's left and right arm
    double LegL = 4, LegR = 4;   // hips, degrees away from the body
    double KneeL = 0, KneeR = 0; // knees (positive swings the foot outwards)
    bool Hover = false;          // toes pointed down, no weight on the feet
    double Bob = 0;              // body units, positive down
    double HairSwing = 0;        // -1..1
    double SkirtSwing = 0;       // -1..1
    double WingBeat = 0;         // 0..1: 0 wings raised, 1 wings lowered
    double Twinkle = 0;          // 0..1: the sparkle of a wand's star
    bool GroundShadow = true;
};

enum TPoseKind { poStand, poWave, poHold, poCheer, poHandsOnHips, poFly, poPoint };
TPose Pose(TPoseKind kind);

enum TEyes { eyOpen, eyHalf, eyClosed, eyHappy, eyWinkLeft, eyWinkRight };
enum TBrows { brCalm, brRaised, brWorried, brCross };
enum TMouth { mtSmile, mtGrin, mtOpen, mtFlat, mtSad, mtSmirk };

struct TFace {
    TEyes Eyes = eyOpen;
    double LookX = 0, LookY = 0; // -1..1 gaze
    TBrows Brows = brCalm;
    TMouth Mouth = mtSmile;
    double Blush = 1;
};

enum TExpression { exHappy, exJoy, exSmile, exSurprised, exSad, exCross, exThinking, exBlink, exWink };
TFace Expression(TExpression e);

struct TProps {
    TProp Left = prNone, Right = prNone; // what the viewer's left and right hand hold
    bool WithPonytail = true;            // false: the ponytail is painted by DrawPonytail elsewhere
};

// The cast.
TLook Quenna();
TLook Florist();
TLook Vevu();

void DrawFigure(cairo_t* cr, const TLook& look, const TPose& pose, const TFace& face, const TProps& props,
                double x, double y, double height);

struct TBox {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};
// The box of everything DrawFigure paints (shadows and glows included), for the same arguments.
TBox FigureInk(const TLook& look, const TPose& pose, const TFace& face, const TProps& props, double x,
               double y, double height);
// Paints the figure as large as fits inside the box (x, y, w, h), centred, its soles on the bottom
// unless it hovers. Returns the height used.
double DrawFigureFitted(cairo_t* cr, const TLook& look, const TPose& pose, const TFace& face,
                        const TProps& props, double x, double y, double w, double h);

// One scale and place for all frames of an animated sheet: the union of the frames' boxes fits
// inside (x, y, w, h), centred, so that the figure neither grows nor jumps between frames.
struct TPlacement {
    double X = 0, Y = 0, Height = 0;
};
TPlacement PlaceFrames(const TLook& look, const std::vector<TPose>& poses, const TFace& face,
                       const TProps& props, double x, double y, double w, double h);

// Where the ponytail's tie sits for a figure drawn with DrawFigure(..., x, y, height), and the
// ponytail alone drawn from a tie at (tx, ty) for a figure of that height.
void PonytailTie(const TLook& look, const TPose& pose, double x, double y, double height, double& tx,
                 double& ty);
void DrawPonytail(cairo_t* cr, const TLook& look, double swing, double tx, double ty, double height);

} // namespace charkit
