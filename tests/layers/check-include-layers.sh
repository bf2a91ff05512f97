#!/bin/bash
# Fails when a layer of the program includes a header of a layer it may not
# include, when a folder of the source tree belongs to no layer, or when code
# outside the model defines a member of a class the model declares (a model
# header would then declare code of a higher layer, unseen by the includes). The table
# below is the one statement of which layer stands on which; the order is
# drawn in docs/architecture.md. A layer that reached upwards or sideways
# could no longer be built, tested or reused without the other.
#
# Usage: check-include-layers.sh SOURCE_DIR   (the src folder of the tree)
set -u

src=${1:?usage: check-include-layers.sh SOURCE_DIR}
if [ ! -d "$src/geometry" ] || [ ! -d "$src/model" ] || [ ! -d "$src/view" ]; then
    echo "no source tree with geometry, model and view at $src" >&2
    exit 2
fi

# Each layer (a folder of src; a subfolder that is a layer of its own is not
# part of its parent) with the layers it may include besides itself.
declare -A mayInclude=(
    [resources]=""
    [geometry]=""
    [model]="geometry resources"
    [structure]="geometry resources model"
    [designfile]="geometry resources model structure"
    [pattern]="geometry resources model structure"
    [check]="geometry resources model structure pattern"
    [output]="geometry resources model pattern"
    [generate]="geometry resources model structure pattern check"
    [view]="geometry resources model check"
    [editing]="geometry resources model structure check view"
    [view/render]="geometry resources model structure pattern check output view editing generate"
    [app]="geometry resources model designfile structure pattern check output view editing view/render generate"
    [cli]="geometry resources model designfile structure pattern check output generate"
)

# Includes that stay, as "file:header", each with its reason.
allowed=()

# Members of model classes defined outside the model that stay, as
# "file:Class::member", each with its reason.
allowedMembers=()

is_allowed() {
    local entry
    for entry in "${allowed[@]}" "${allowedMembers[@]}"; do
        [ "$entry" = "$1" ] && return 0
    done
    return 1
}

# The layer a path below src (a folder, or a header as named in an include)
# belongs to, left in `owner`: the longest layer that is a prefix of it.
layer_of() {
    local path=$1 layer
    owner=""
    for layer in "${!mayInclude[@]}"; do
        if [[ "$path" == "$layer" || "$path" == "$layer"/* ]] && [ ${#layer} -gt ${#owner} ]; then
            owner=$layer
        fi
    done
}

found=0

# Every folder holding code must be a layer or part of one.
while IFS= read -r folder; do
    relative=${folder#"$src"/}
    layer_of "$relative"
    if [ -z "$owner" ]; then
        echo "$relative: this folder belongs to no layer; add it to the table of check-include-layers.sh"
        found=1
    fi
done < <(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' | sort -u)

while IFS=: read -r file line text; do
    relative=${file#"$src"/}
    layer_of "${relative%/*}"
    layer=$owner
    header=${text#*\"}
    header=${header%%\"*}
    layer_of "${header%/*}"
    target=$owner
    # Includes of no layer (a header beside the file, a generated one) are
    # not the check's business.
    if [ -z "$layer" ] || [ -z "$target" ] || [ "$target" = "$layer" ]; then
        continue
    fi
    if [[ " ${mayInclude[$layer]} " == *" $target "* ]] || is_allowed "$relative:$header"; then
        continue
    fi
    echo "$relative:$line: the $layer layer includes $header, but $layer may include only: ${mayInclude[$layer]:-nothing}"
    found=1
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$src" | sort)

# The classes the model's headers declare at file level
# (forward declarations, which end in ';', name classes of other layers).
modelClasses=$(grep -hE '^(class|struct)[[:space:]]+[A-Za-z_]' "$src"/model/*.h | grep -v ';[[:space:]]*$' |
    sed -E 's/^(class|struct)[[:space:]]+([A-Za-z_][A-Za-z0-9_]*).*/\2/' | sort -u | paste -sd'|')
if [ -n "$modelClasses" ]; then
    while IFS=: read -r file line text; do
        relative=${file#"$src"/}
        member=$(grep -oE "\b($modelClasses)::[A-Za-z_~][A-Za-z0-9_]*" <<<"$text" | head -n 1)
        is_allowed "$relative:$member" && continue
        echo "$relative:$line: defines $member outside the model; declare it in a header of its own layer instead"
        found=1
    done < <(grep -rnE --include='*.h' --include='*.cpp' "^[A-Za-z].*\b($modelClasses)::[A-Za-z_~][A-Za-z0-9_]*[[:space:]]*\(" "$src" |
             grep -v "^$src/model/" | sort)
fi

if [ "$found" -ne 0 ]; then
    exit 1
fi
echo "every include runs as the layer table allows, and the model's classes are defined in the model"
