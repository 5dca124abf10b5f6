#pragma once
// Makes the foundation's scene scripts known to templates and scene files.

void RegisterFoundationComponents();
