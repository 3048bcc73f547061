#pragma once

class ComboSink;
class QComboBox;
class QString;

// Completes the text typed into an editable pick list when the box is left.
namespace PickListCompletion {

// How an entry is matched: as typed, or the way a search matches it ("*"
// and "?" in the text standing for any run and any one character), both
// for the equal entry and for the start of one.
enum class Start { Plain, Wildcards };

// Exact: an entry equal to the text (case ignored) is selected, any other
// text is cleared. Otherwise the first entry that begins with the text is
// taken as well. An empty text, or one that matches nothing, leaves no entry
// selected and the box empty. Returns the selected position or -1.
// Blanks: Trimmed matches the text without leading and trailing blanks,
// AsTyped matches it as it stands.
enum class Blanks { Trimmed, AsTyped };
int complete(QComboBox* combo, bool exactOnly, Start start = Start::Plain,
             Blanks blanks = Blanks::Trimmed);

// Puts an empty entry at the top and selects it.
void addEmptyTop(QComboBox* combo);
// Fills the box through a record list's fill and adds the empty top entry.
void fillWithEmptyTop(QComboBox* combo, void (*fill)(ComboSink&));
// Fills the model box with the models of the make and leaves it empty, no
// entry selected; a failed read is told to the user.
void fillModelsOfMake(const QString& make, QComboBox* models);

} // namespace PickListCompletion
