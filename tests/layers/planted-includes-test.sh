#!/bin/bash
# The layer check itself: on a copy of the source tree, an include planted in
# each layer that the layer may not make must fail the check, naming the
# file; the tree as it is and an allowed include must pass; a new folder of
# code that belongs to no layer must fail too; so must a member of a model
# class defined in another layer.
#
# Usage: planted-includes-test.sh SOURCE_DIR
set -u

src=${1:?usage: planted-includes-test.sh SOURCE_DIR}
check=$(dirname "$0")/check-include-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

fresh_copy() {
    rm -rf "$work/src"
    cp -r "$src" "$work/src"
}

# Runs the check on the copy: it must fail, naming the planted file ($1,
# below src) with the planted text ($2); $3 says what was planted.
expect_caught() {
    local output status
    output=$(bash "$check" "$work/src")
    status=$?
    if [ "$status" -ne 1 ] || ! grep -q "^$1:.*$2" <<<"$output"; then
        fail "$3 passed or was not named (exit $status): $output"
    fi
}

# One source file of the layer's own folder, to plant into.
file_of() {
    find "$work/src/$1" -maxdepth 1 -name '*.cpp' | sort | head -n 1
}

# layer, then a header of a layer it may not include.
planted=(
    "geometry model/CardModel.h"
    "resources geometry/Points.h"
    "model designfile/DesignFile.h"
    "designfile pattern/PatternGeneration.h"
    "structure designfile/DesignFile.h"
    "structure pattern/EdgeDataHolder.h"
    "pattern check/DesignCheck.h"
    "check output/PatternExport.h"
    "check generate/StaircaseFaces.h"
    "generate output/PatternExport.h"
    "generate editing/FacesFromOutlines.h"
    "output app/CMainFrame.h"
    "view editing/EditController.h"
    "editing view/render/CVornelView.h"
    "view/render app/CMainFrame.h"
    "app cli/ExportCommand.h"
    "cli view/Camera.h"
)

fresh_copy
bash "$check" "$work/src" >/dev/null || fail "the tree as it is does not pass"

for case in "${planted[@]}"; do
    read -r layer header <<<"$case"
    fresh_copy
    file=$(file_of "$layer")
    if [ -z "$file" ]; then
        fail "no source file in $layer to plant into"
        continue
    fi
    echo "#include \"$header\"" >>"$file"
    expect_caught "${file#"$work/src/"}" "$header" "$layer including $header"
done

# A layer including one it may include passes.
fresh_copy
echo '#include "geometry/Points.h"' >>"$(file_of editing)"
bash "$check" "$work/src" >/dev/null || fail "editing including geometry was refused"

# A folder of code outside the table is refused.
fresh_copy
mkdir "$work/src/newlayer"
echo '#include "model/CardModel.h"' >"$work/src/newlayer/Thing.cpp"
output=$(bash "$check" "$work/src")
if [ $? -ne 1 ] || ! grep -q "^newlayer: " <<<"$output"; then
    fail "a folder belonging to no layer passed: $output"
fi

# A member of a model class defined in each layer above the model is
# refused, naming the file; a free function taking the class passes.
memberLayers=(structure pattern editing view generate)
for layer in "${memberLayers[@]}"; do
    fresh_copy
    file=$(file_of "$layer")
    printf '%s\n' 'void CardModel::plantedOperation(int steps)' '{' '}' >>"$file"
    expect_caught "${file#"$work/src/"}" "CardModel::plantedOperation" "a CardModel member defined in $layer"
done
fresh_copy
printf '%s\n' 'void plantedOperation(CardModel& model, int steps)' '{' '}' >>"$(file_of editing)"
bash "$check" "$work/src" >/dev/null || fail "a free function of editing taking the card was refused"

echo "$((${#planted[@]} + 3 + ${#memberLayers[@]} + 1 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
