#pragma once

#include "model/AppState.h"
#include "model/CardModel.h"
#include "view/ColorHolder.h"
#include "check/LiveDesignCheck.h"

#include <memory>

// Everything one running program works on: the application-wide editing and
// display state, the colour table, the current card and its design check.
// The application owns one; windows, dialogs and tests take it by reference.
struct Workspace {
    AppState state;
    CColorHolder colors;
    std::unique_ptr<CardModel> model;
    LiveDesignCheck designCheck;

    // Puts a complete new card in place of the current one.
    void replaceModel(std::unique_ptr<CardModel> next)
    {
        designCheck.forget();
        model = std::move(next);
    }
};
