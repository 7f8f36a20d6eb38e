#pragma once
// A window for control tests: a frame holding a plain panel (the grandparent), which
// holds a skin panel (the controls' parent) whose picture is a pattern that differs at
// every pixel, so a test can tell which part of the picture a control shows.

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "controls/SkinPanel.h"
#include "gui/GuiSupport.h"

// The parent's picture at a point of its own coordinates.
wxColour PatternAt(int x, int y);
// How many pixels of an image inside rect have the colour.
int CountPixels(const wxImage& image, const wxColour& colour, const wxRect& rect);

class ControlFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    wxFrame* frame = nullptr;
    wxPanel* grandparent = nullptr;
    CSkinPanel* panel = nullptr;
};
