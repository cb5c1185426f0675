#pragma once
// What a scroll bar was asked to do, before its value changes: the setup rules decide the new
// value themselves, so keys, mouse and wheel all take the same road.
enum class ScrollAction {
    lineBack, // line up / line left
    lineForward, // line down / line right
    pageBack,
    pageForward,
    thumb, // thumb position or tracking; also Home / End
};
