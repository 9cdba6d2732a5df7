# cmake -DSRC=<src folder> -P logcategories.cmake
# Fails when a logging category is declared without its lowest level: Qt then prints its debug
# lines in every build, where the house prints them only when QT_LOGGING_RULES asks.
get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults "")
foreach(source ${sources})
    file(STRINGS ${SRC}/${source} lines REGEX "Q_LOGGING_CATEGORY[ \t]*\\(")
    foreach(line ${lines})
        if(NOT line MATCHES "Q_LOGGING_CATEGORY[ \t]*\\([^,]+,[^,]+,[ \t]*Qt[A-Za-z]+Msg")
            string(STRIP "${line}" line)
            string(APPEND faults "\n  ${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "logging categories without a lowest level (add QtInfoMsg):${faults}")
endif()
