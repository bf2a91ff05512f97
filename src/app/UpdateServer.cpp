/*
 * Supplies the build's update server address with the default time-outs.
 */
#include "app/UpdateServer.h"

#ifndef VORNEL_UPDATE_SERVER
#error "VORNEL_UPDATE_SERVER names the server asked for updates (set by the build)"
#endif

UpdateServer defaultUpdateServer()
{
    return {QStringLiteral(VORNEL_UPDATE_SERVER)};
}
