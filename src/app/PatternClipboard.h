#pragma once

#include "output/PatternExport.h"

class CardModel;
class UserInterface;

// Edit > Copy the Pattern to Clipboard: the pattern bitmap on the clipboard.
void copyPatternToClipboard(CardModel& model, UserInterface& ui, const PatternOutputQuestions& ask);
