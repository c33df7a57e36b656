/*
 * Defines the shared frame cursor value, which starts as the arrow.
 */
#include "frame/FrameCursor.h"

TFrameCursorKind FrameCursor = fcArrow;
