#include "app/GlutStartup.h"

#include <GL/freeglut.h>

void initGlutOnce()
{
    static const bool done = [] {
        // Someone else in the process may have been first.
        if (glutGet(GLUT_INIT_STATE))
            return true;
        // The program's command line is not passed on: GLUT would take its
        // own options out of it.
        char name[] = "vornel";
        char* argv[] = {name, nullptr};
        int argc = 1;
        glutInit(&argc, argv);
        return true;
    }();
    (void)done;
}
