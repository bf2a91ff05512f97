#pragma once

class CColorHolder;

// Fills the whole viewport with the vertical gradient from the bottom
// background colour to the top one. Leaves both matrices as they were.
void drawBackground(const CColorHolder& colors, int openingAngle);
