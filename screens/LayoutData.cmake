# The family screens' layouts and click rules as plain data (no widgets), with the check that
# they agree: shared by the screens and the tests.
add_library(brassolie_layout_data STATIC
    ${CMAKE_CURRENT_LIST_DIR}/controlrecord.h
    ${CMAKE_CURRENT_LIST_DIR}/layout_famille1.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_famille2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layouts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/familyrules.h ${CMAKE_CURRENT_LIST_DIR}/familyrules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layoutcheck.h ${CMAKE_CURRENT_LIST_DIR}/layoutcheck.cpp
)
target_include_directories(brassolie_layout_data PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(brassolie_layout_data PUBLIC brassolie_model)
