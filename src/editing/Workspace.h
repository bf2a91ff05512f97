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
        // The new editor is made while the old one still stands, so that it
        // never takes the old one's address: the tools tell a new card by
        // its editor. The old editor goes before its card.
        std::unique_ptr<EditorState> nextEditor = next ? std::make_unique<EditorState>(*next) : nullptr;
        editor = std::move(nextEditor);
        model = std::move(next);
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
