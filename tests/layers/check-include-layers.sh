#!/bin/bash
# Fails when a layer of the program includes a header of a layer above it.
# The layers, from the bottom: geometry (points, loops, clipping, grids),
# model (the card), then the derivation, pattern, the design check, output,
# editing and view, and the two programs app and cli on top
# (docs/architecture.md). A lower
# layer that reached upwards could no longer be built, tested or reused
# without the higher one.
#
# Usage: check-include-layers.sh SOURCE_DIR   (the src folder of the tree)
set -u

src=${1:?usage: check-include-layers.sh SOURCE_DIR}
if [ ! -d "$src/geometry" ] || [ ! -d "$src/model" ] || [ ! -d "$src/view" ]; then
    echo "no source tree with geometry, model and view at $src" >&2
    exit 2
fi

# The folders each layer must not include from.
declare -A forbidden=(
    [geometry]="model designfile structure pattern check output editing view app cli resources"
    [model]="structure pattern check output view editing app"
    [designfile]="structure pattern check output editing view app cli"
    [structure]="pattern check output editing view app cli"
    [pattern]="check output editing view app cli"
    [check]="output editing view app cli"
    [view]="app"
)

# Includes that stay, as "file:header", each with its reason.
allowed=(
    # The card keeps the record of what its derived pieces were made from,
    # so that appending one face can insert just that face. It owns the
    # record, and destroying it needs the whole type.
    "model/CardModel.cpp:structure/DerivationSource.h"
)

is_allowed() {
    local entry
    for entry in "${allowed[@]}"; do
        [ "$entry" = "$1" ] && return 0
    done
    return 1
}

found=0
for layer in "${!forbidden[@]}"; do
    pattern=$(echo "${forbidden[$layer]}" | tr ' ' '|')
    while IFS=: read -r file line text; do
        header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
        relative=${file#"$src"/}
        if is_allowed "$relative:$header"; then
            continue
        fi
        echo "$relative:$line: the $layer layer includes $header from a layer above it"
        found=1
    done < <(grep -rnE --include='*.h' --include='*.cpp' \
                 "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($pattern)/" "$src/$layer")
done

if [ "$found" -ne 0 ]; then
    exit 1
fi
echo "every include runs downwards"
