// Builds the example designs with the same operations the drawing tools use
// and saves them as design files: vornel-make-samples OUTPUT_FOLDER

#include "editing/EditorState.h"
#include "editing/FacesFromOutlines.h"
#include "structure/StructureDerivation.h"
#include "designfile/DesignFile.h"
#include "model/CardModel.h"
#include "model/UserInterface.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

class PrintingUserInterface : public UserInterface {
public:
    void showMessage(const QString& text) override
    {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        failed = true;
    }
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }
    using UserInterface::showMessage;
    bool failed = false;
};

// Puts the edit plane where the outline lies and "clicks" its corners: the
// sheet point (u, v) of a vertical plane at depth d is the model point
// (u, d, d + v), of a horizontal plane at height h the point (u, h - v, h).
void draw(CardModel& model, EditMode mode, PlaneKind kind, double offset, const std::vector<Point2d>& outline)
{
    model.app().editMode = mode;
    EditorState editor(model);
    editor.editPlaneKind = kind;
    editor.editPlaneOffset = offset;
    editor.clearInputPoints();
    for (const Point2d& p : outline) {
        const Point3d m = kind == PlaneKind::Vertical ? Point3d{p.x, offset, offset + p.y}
                                                      : Point3d{p.x, offset - p.y, offset};
        editor.inputPoints.push_back({m, modelToSheet(m)});
    }
    editor.pushSnapshot();
    buildFaceFromInput(editor);
    editor.clearInputPoints();
}

std::vector<Point2d> rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

void finish(CardModel& model)
{
    model.app().editMode = EditMode::Polygon;
}

// A top at height 20 and a front at depth 20, both 40 mm wide.
std::unique_ptr<CardModel> boxStep(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    draw(*model, EditMode::Rectangle, PlaneKind::Horizontal, 20, rect(-20, 0, 20, 20));
    draw(*model, EditMode::Rectangle, PlaneKind::Vertical, 20, rect(-20, -20, 20, 0));
    finish(*model);
    return model;
}

// Three steps climbing toward the back, 10 mm high and 10 mm deep each.
std::unique_ptr<CardModel> staircase(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    for (int step = 0; step < 3; ++step) {
        const double depth = 30 - 10 * step;  // front of this step
        const double height = 10 + 10 * step; // its tread
        draw(*model, EditMode::Rectangle, PlaneKind::Vertical, depth, rect(-40, height - 10 - depth, 40, height - depth));
        draw(*model, EditMode::Rectangle, PlaneKind::Horizontal, height,
             rect(-40, height - depth, 40, height - depth + 10));
    }
    finish(*model);
    return model;
}

// A house front with a roof; the door and the window are cut as openings,
// so the window gets a sill and the door opens onto the base.
std::unique_ptr<CardModel> house(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    draw(*model, EditMode::Rectangle, PlaneKind::Vertical, 30, rect(-30, -30, 30, 10));
    draw(*model, EditMode::Rectangle, PlaneKind::Horizontal, 40, rect(-30, 10, 30, 40));
    draw(*model, EditMode::Opening, PlaneKind::Vertical, 30, rect(6, -30, 18, -12));
    draw(*model, EditMode::Opening, PlaneKind::Vertical, 30, rect(-22, -10, -8, 2));
    finish(*model);
    return model;
}

// A gate with an arched opening between two towers, mirror-symmetric about
// the centre line of the card.
std::unique_ptr<CardModel> gate(AppState& app)
{
    auto model = std::make_unique<CardModel>(app, 160, 80);
    rebuildStructure(*model);
    draw(*model, EditMode::Rectangle, PlaneKind::Vertical, 20, rect(-30, -20, 30, 10));
    draw(*model, EditMode::Rectangle, PlaneKind::Horizontal, 30, rect(-30, 10, 30, 30));

    // The arch is cut as an opening: its floor folds back into the gate.
    std::vector<Point2d> arch = {{-8, -12}, {8, -12}, {8, -2}};
    for (int i = 1; i < 12; ++i) {
        const double a = 3.14159265358979 * i / 12;
        arch.push_back({std::round(8 * std::cos(a) * 1000) / 1000, std::round((-2 + 8 * std::sin(a)) * 1000) / 1000});
    }
    arch.push_back({-8, -2});
    draw(*model, EditMode::Opening, PlaneKind::Vertical, 20, arch);

    for (double side : {-1.0, 1.0}) {
        const double inner = 40 * side;
        const double outer = 60 * side;
        draw(*model, EditMode::Rectangle, PlaneKind::Vertical, 35, rect(std::min(inner, outer), -35, std::max(inner, outer), 5));
        draw(*model, EditMode::Rectangle, PlaneKind::Horizontal, 40, rect(std::min(inner, outer), 5, std::max(inner, outer), 40));
    }
    finish(*model);
    return model;
}

// The tracing picture of the last sample: a sun over hills.
bool writeSunPicture(const QString& path)
{
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(QColor(170, 210, 240));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QPointF(128, 70), 40, 40);
    painter.setBrush(QColor(90, 160, 70));
    painter.drawEllipse(QPointF(60, 200), 110, 70);
    painter.drawEllipse(QPointF(200, 210), 120, 80);
    painter.end();
    return image.save(path, "PNG");
}

// The box step with a picture on the back to trace from.
std::unique_ptr<CardModel> tracedStep(AppState& app, const QString& picturePath, UserInterface& ui)
{
    auto model = boxStep(app);
    model->frontImage.load(picturePath, ui);
    model->frontImage.x = 0;
    model->frontImage.y = 20;
    model->frontImage.width = 80;
    model->frontImage.height = 60;
    return model;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: vornel-make-samples OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    PrintingUserInterface ui;
    AppState app;
    const auto save = [&](const CardModel& model, const char* name) {
        writeDesign(model, folder.filePath(QString::fromLatin1(name)), ui);
    };
    save(*boxStep(app), "box-step.vnl");
    save(*staircase(app), "staircase.vnl");
    save(*house(app), "house.vnl");
    save(*gate(app), "gate.vnl");

    // The picture is stored by its name alone, found beside the design.
    if (!writeSunPicture(folder.filePath(QStringLiteral("sun.png"))))
        return 1;
    const QString current = QDir::currentPath();
    QDir::setCurrent(folder.path());
    save(*tracedStep(app, QStringLiteral("sun.png"), ui), "traced-step.vnl");
    QDir::setCurrent(current);
    return ui.failed ? 1 : 0;
}
