#pragma once
// A label that sizes itself to its caption, on a STATIC control: the
// caption's width and line height in the label's font (an empty caption is
// measured as one space), keeping the left edge, or the right edge for a
// right-aligned label (SS_RIGHT), as layout/LabelBounds.h says. Its top
// stays.

#include <windows.h>

#include <string>

// Measures the caption as one line in `font`, tabs expanded.
SIZE CaptionExtent(HFONT font, const std::wstring& caption);

// Sizes `label` to its current caption.
void SizeLabelToCaption(HWND label);

// Replaces the caption (an equal one changes nothing) and resizes the label.
void SetLabelCaption(HWND label, const std::wstring& caption);

// The label's current caption.
std::wstring LabelCaption(HWND label);
