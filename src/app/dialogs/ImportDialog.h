#pragma once

#include "generate/ModelPlacement.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

// File > Import 3D Model and File > Import Depth Picture: how the model or
// the picture becomes faces of the card. Every change of an option is
// announced at once, so that the window can show the faces it makes while
// the dialog is open; the dialog itself only holds the choices and shows
// what it is told (the size, the largest width, the design check's word).
class CImportDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Model, Picture };
    static constexpr double kMinWidth = 1.0;  // mm
    static constexpr double kMaxDepth = 1000.0;

    CImportDialog(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // --- a model's
    generate::UpAxis up() const;
    void setUp(generate::UpAxis up);
    int quarterTurns() const;
    // --- a picture's
    bool invert() const;
    double whiteDepthMm() const;
    // --- both
    // The width the user set; none while the field shows the largest that
    // fits, which follows the other options.
    std::optional<double> widthMm() const;
    double step() const;
    double bottomCut() const;
    bool makeItStand() const;

    // The width shown while the user has set none.
    void showLargestWidth(double mm);
    // The model's size in its own units (a picture's in pixels), in which the
    // bottom cut is given.
    void showSize(const QString& text, double height);
    // The design check's word on the faces shown, or why none could be made
    // of these options (then OK is off).
    void showOutcome(const QString& text, bool made);

    QComboBox* upField() const { return up_; }
    QComboBox* turnField() const { return turn_; }
    QCheckBox* invertField() const { return invert_; }
    QDoubleSpinBox* depthField() const { return depth_; }
    QDoubleSpinBox* widthField() const { return width_; }
    QDoubleSpinBox* stepField() const { return step_; }
    QDoubleSpinBox* bottomField() const { return bottom_; }
    QCheckBox* standField() const { return stand_; }
    QLabel* sizeLabel() const { return size_; }
    QLabel* outcomeLabel() const { return outcome_; }
    QDialogButtonBox* buttons() const { return buttons_; }

signals:
    void optionsChanged();

private:
    Kind kind_;
    QComboBox* up_ = nullptr;
    QComboBox* turn_ = nullptr;
    QCheckBox* invert_ = nullptr;
    QDoubleSpinBox* depth_ = nullptr;
    QDoubleSpinBox* width_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QDoubleSpinBox* bottom_ = nullptr;
    QCheckBox* stand_ = nullptr;
    QLabel* size_ = nullptr;
    QLabel* outcome_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    bool widthSet_ = false;
};
