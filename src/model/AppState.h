#pragma once

// The editing tool in force.
enum class EditMode {
    Polygon = 0,
    Rectangle = 1,
    Opening = 2,
    SelectFaces = 3,
    EditFrontImage = 4,
    EditTopImage = 5,
    MoveVertex = 6,
    Subdivide = 7,
    Trim = 8
};

// Editing and display state shared by the whole application. None of it is
// saved; the application owns one instance and hands it around by reference.
struct AppState {
    EditMode editMode = EditMode::Polygon;
    bool mirrorEdit = false;
    int openingAngle = 90;  // whole degrees
    bool showEditPlane = true;
    bool showInternalStructure = false;  // the finished-design preview
    bool showReferenceImage = true;
    bool orthographicProjection = false;
    bool keepRatio = false;
    bool snapImageToGrid = false;

    // The red outline of the card size being chosen in the size dialog.
    bool sizePreviewActive = false;
    int sizePreviewWidth = 0;
    int sizePreviewHeight = 0;
};
