#pragma once

// A design made from a 3D model file or a depth picture file: the whole way
// from the file to the faces, as one pure function of the file and the
// options.

#include "check/DesignCheck.h"
#include "generate/MakeItStand.h"
#include "generate/MeshReading.h"
#include "generate/ModelPlacement.h"
#include "generate/StaircaseFromPicture.h"
#include "generate/StaircaseSolid.h"
#include "model/Face.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace generate {

inline constexpr double kMinStep = 0.5;   // mm
inline constexpr double kMaxStep = 10.0;  // mm
inline constexpr double kDefaultStep = 2.0;

struct GenerationOptions {
    double step = kDefaultStep;
    // Braces (and merged steps where nothing else works) so that every
    // piece is held; off, the plain staircase of the model.
    bool makeItStand = true;
    // Braces are at least this wide (mm): the design check's narrowest paper.
    double minimumWidth = check::CheckSettings{}.minimumWidth;
};

struct GeneratedDesign {
    std::vector<std::unique_ptr<Face>> faces;  // the design faces, in sheet coordinates
    StaircaseSolid solid;                      // what the faces fold into
    std::optional<StandReport> stand;          // what making it stand did, when asked
    double volumeWidened = 0.0;                // cubic mm changed first so that no paper is too thin
    QString refusal;                           // for the user when nothing was made; names the file
    bool cutTooHigh = false;                   // refused because the bottom cut leaves nothing
    bool made() const { return refusal.isEmpty(); }
};

GeneratedDesign designFromModel(const QString& path, const PlacementOptions& placement,
                                const GenerationOptions& options);

// The same of a model already read, for a window that tries one model with
// many options and reads the file once.
GeneratedDesign designFromMesh(const TriangleMesh& mesh, const PlacementOptions& placement,
                               const GenerationOptions& options);

GeneratedDesign designFromPicture(const QString& path, bool invert, const PictureOptions& picture,
                                  const GenerationOptions& options);


} // namespace generate
