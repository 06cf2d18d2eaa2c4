cmake_minimum_required(VERSION 3.25)
# The include order between the folders, run as a test:
#   cmake -DSOURCE_DIR=<top> -P CheckIncludeRule.cmake
# The folders of src/ stand on floors, and a file includes only its own
# folder or folders below it:
#   core <- app <- hid <- profiles, devices <- ui/widgets <- ui/firmware
#        <- ui/settings <- ui/macro, ui/seniorKeys <- ui/mainwidget
# Two folders on one floor include nothing of each other. A shared helper
# lives on the floor of its lowest user, so a new class that a lower folder
# needs moves down instead of opening an arrow up. Every folder may include
# the device library (sdk/) and the platform layer (platform/), which
# include nothing of the application: the simulated keyboard keeps its own
# protocol numbers so that it stays an independent check of the bytes.
# The build tools draw pictures from plain code and read nothing of src/ui/;
# the benchmarks measure pages, so they may read any of src/, but nothing
# reads them.

# Folder: the folders its files may include besides their own. A folder
# missing here is a violation, so a new one gets its floor when it is made.
set(FLOORS
    "src/core:"
    "src/app: core"
    "src/hid: core app"
    "src/profiles: core app hid"
    "src/devices: core app hid"
    "src/ui/widgets: core app hid profiles devices"
    "src/ui/firmware: core app hid profiles devices ui/widgets"
    "src/ui/settings: core app hid profiles devices ui/widgets ui/firmware"
    "src/ui/macro: core app hid profiles devices ui/widgets ui/firmware ui/settings"
    "src/ui/seniorKeys: core app hid profiles devices ui/widgets ui/firmware ui/settings"
    "src/ui/mainwidget: core app hid profiles devices ui/widgets ui/firmware ui/settings ui/macro ui/seniorKeys"
    "sdk:"
    "platform:"
    "sim:"
    "tools: core app hid profiles devices"
    "bench: core app hid profiles devices ui/widgets ui/firmware ui/settings ui/macro ui/seniorKeys ui/mainwidget sim")

# Files allowed more than their folder:
# - the application object creates the windows and sets their style;
# - the entry point alone chooses real or simulated keyboards.
set(EXCEPTIONS
    "src/app/DAppllication.cpp: ui/widgets ui/mainwidget"
    "src/app/main.cpp: sim")

# Includes are rooted at src/ for the application and at the top for the
# rest; these are the folders an include can name that the table orders.
set(ORDERED_TARGETS core app hid profiles devices ui sim bench tests src)

function(parse_rows rows prefix)
    set(keys "")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^([^:]+):(.*)$" _ "${row}")
        set(key "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" allowed)
        string(REPLACE " " ";" allowed "${allowed}")
        list(APPEND keys "${key}")
        set(${prefix}_${key} "${allowed}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_KEYS "${keys}" PARENT_SCOPE)
endfunction()

parse_rows("${FLOORS}" FLOOR)
parse_rows("${EXCEPTIONS}" EXTRA)

# The folder an include names: ui/<dialog or window> for the widget tree,
# the first component otherwise; empty for headers the table does not order
# (Qt, sdk/, platform/, generated forms, a folder's own local headers).
function(target_of include out)
    set(target "")
    if(include MATCHES "^ui/([^/]+)/")
        set(target "ui/${CMAKE_MATCH_1}")
    elseif(include MATCHES "^([^/]+)/")
        if(CMAKE_MATCH_1 IN_LIST ORDERED_TARGETS)
            set(target "${CMAKE_MATCH_1}")
        endif()
    endif()
    set(${out} "${target}" PARENT_SCOPE)
endfunction()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(violations "")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
    "${SOURCE_DIR}/sdk/*.h" "${SOURCE_DIR}/sdk/*.cpp"
    "${SOURCE_DIR}/platform/*.h" "${SOURCE_DIR}/platform/*.cpp"
    "${SOURCE_DIR}/sim/*.h" "${SOURCE_DIR}/sim/*.cpp"
    "${SOURCE_DIR}/tools/*.h" "${SOURCE_DIR}/tools/*.cpp"
    "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/*.cpp")
foreach(file IN LISTS files)
    # The longest folder of the table that holds the file.
    set(folder "")
    foreach(key IN LISTS FLOOR_KEYS)
        string(LENGTH "${key}" key_length)
        string(LENGTH "${folder}" folder_length)
        if(file MATCHES "^${key}/" AND key_length GREATER folder_length)
            set(folder "${key}")
        endif()
    endforeach()
    if(folder STREQUAL "")
        string(APPEND violations "${file}: its folder has no floor in the table\n")
        continue()
    endif()
    string(REGEX REPLACE "^src/" "" own "${folder}")
    set(allowed ${FLOOR_${folder}} ${own})
    if(file IN_LIST EXTRA_KEYS)
        list(APPEND allowed ${EXTRA_${file}})
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
        target_of("${CMAKE_MATCH_1}" target)
        if(NOT target STREQUAL "" AND NOT target IN_LIST allowed)
            string(APPEND violations "${file} (${folder}): ${line}\n")
        endif()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that break the order of the folders:\n${violations}")
endif()
list(LENGTH files file_count)
message(STATUS "Include rule holds (${file_count} files)")
