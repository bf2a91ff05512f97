#pragma once

#include "check/LiveDesignCheck.h"
#include "editing/EditorState.h"
#include "model/AppState.h"
#include "model/CardModel.h"
#include "structure/StructureDerivation.h"
#include "view/ColorHolder.h"

#include <memory>

// Everything one running program works on: the application-wide editing and
// display state, the colour table, the current card with the editor's state
// of it, and its design check.
// The application owns one; windows, dialogs and tests take it by reference.
struct Workspace {
    AppState state;
    CColorHolder colors;
    std::unique_ptr<CardModel> model;
    // Made with the card, and made anew with each new one: it points at the
    // card's faces. The edit plane starts at the back.
    std::unique_ptr<EditorState> editor;
    LiveDesignCheck designCheck;

    // Puts a complete new card in place of the current one.
    void replaceModel(std::unique_ptr<CardModel> next)
    {
        designCheck.forget();
        // The editor goes first: it points into the card it was made for.
        editor.reset();
        model = std::move(next);
        if (model)
            editor = std::make_unique<EditorState>(*model);
    }
    // Puts a new card in place of the current one, its pieces derived and
    // its edit plane half way up.
    void startNewCard(std::unique_ptr<CardModel> card)
    {
        rebuildStructure(*card);
        replaceModel(std::move(card));
        editor->placeEditPlaneOnNewCard();
    }
};
