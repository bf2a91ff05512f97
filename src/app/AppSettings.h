#pragma once

#include "output/CuttingOptions.h"

#include <QString>

class CColorHolder;
class QSettings;

// The values the program keeps between runs besides the window's placement.
// They are read when the main window is created and written when it closes.
struct AppSettings {
    // 0 English, 1 Japanese: the language in use, decided at start-up
    // before the main window exists (see InterfaceLanguage.h).
    int uiLanguage = 0;
    bool firstLaunch = true;
    QString defaultFileDir;   // where Open starts; see defaultDesignFolder()
    QString defaultImageDir;  // where picture files are looked for first
    // Kept for the pattern view of earlier versions: read and written back.
    bool isReverseTenkaizu = false;
    int tenkaizuSizeRatio = 50;
    // The choices of the last file for a cutting machine.
    CuttingOptions cutting;
    // The design check's minimum width of paper in mm (0.1 to 10): narrower
    // paper is reported as too thin to cut.
    double checkMinimumWidth = 1.0;
};

// The sample designs shipped with the program, with a trailing separator.
QString defaultDesignFolder();

// Each value stored with the right kind replaces the current one; missing
// values and values of another kind leave it as it is. A stored colour of -1
// means "not set". Without a store (its file set aside) the defaults stay.
void loadSettings(const QSettings* store, AppSettings& settings, CColorHolder& colors);
// Marks the program as launched before, then writes every value.
void saveSettings(QSettings& store, AppSettings& settings, const CColorHolder& colors);
