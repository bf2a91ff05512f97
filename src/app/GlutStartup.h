#pragma once

// The GLUT solids the view draws with need GLUT set up once per process.
// Safe to call any number of times.
void initGlutOnce();
