#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QLineEdit;
class QSpinBox;
class UserInterface;

// The font and size of the last text, offered for the next one while the
// program runs (they are not saved).
struct TextShapeChoice {
    QString lastTextFont = QStringLiteral("Microsoft Sans Serif");
    int lastTextSize = 30;
    // Whether the letters stand on a strip, and whether their insides are
    // filled or cut out.
    bool standOnStrip = true;
    bool fillInsides = true;
};

// Edit > Input Text Shape: the text, its font and size, and how finely its
// curves are cut into straight sides.
class CInputString : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSmallestSize = 10;
    static constexpr int kLargestSize = 200;
    static constexpr double kShortestSegment = 0.2;
    static constexpr double kLongestSegment = 5.0;

    CInputString(const QString& font, int size, UserInterface& ui, QWidget* parent = nullptr);
    // The choice of how the letters stand, offered only when `canStand`
    // (a plane in front of the back); otherwise the box is off and says why.
    void offerStanding(bool standOnStrip, bool fillInsides, bool canStand);
    bool standOnStrip() const;
    bool fillInsides() const;
    QCheckBox* standField() const { return stand_; }
    QRadioButton* fillField() const { return fill_; }
    QRadioButton* cutOutField() const { return cutOut_; }

    QString text() const;
    QString fontName() const;
    int size() const;
    double segmentLength() const { return segmentLength_; }

    QLineEdit* textField() const { return text_; }
    QComboBox* fontField() const { return font_; }
    QSpinBox* sizeField() const { return size_; }
    QLineEdit* segmentField() const { return segment_; }

public slots:
    // Closes only for a size of 10 to 200 and a segment length of 0.2 to 5;
    // otherwise says what to enter and stays open.
    void accept() override;

private:
    UserInterface& ui_;
    QLineEdit* text_ = nullptr;
    QComboBox* font_ = nullptr;
    QSpinBox* size_ = nullptr;
    QLineEdit* segment_ = nullptr;
    QCheckBox* stand_ = nullptr;
    QRadioButton* fill_ = nullptr;
    QRadioButton* cutOut_ = nullptr;
    double segmentLength_ = 1.0;
};
