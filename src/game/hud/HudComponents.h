#pragma once
// Makes the in-level interface's scene scripts known to templates and scene files.

void RegisterHudComponents();
